# Helpers shared by every subsystem.
#
# orvan_subsistema(NOME [CORE_DEPS ...] [UI_DEPS ...])
#   Builds NOME_core from core/*.cpp (Qt Core and Gui only: a widget include there fails to compile)
#   and NOME_ui from ui/*.cpp (Widgets, PrintSupport). Tests: tests/core/*.cpp -> NOME_core_tests,
#   tests/ui/*.cpp -> NOME_ui_tests, tests/bench/*.cpp -> NOME_benchmarks (built, not run by ctest).
#   Sources are globbed, so adding a file needs no edit here.

set(ORVAN_PCH_CORE <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QVariant> <QFile> <QDir>
    <QFileInfo> <vector> <string> <memory> <cmath> <cstdint> <algorithm> <functional>)
set(ORVAN_PCH_UI ${ORVAN_PCH_CORE} <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QPainter>
    <QApplication> <QVBoxLayout> <QHBoxLayout>)

# One precompiled header for all headless libraries and one for all widget libraries: building a PCH per
# library costs more than the whole of a small library.
function(_orvan_pch_base)
    if(NOT TARGET orvan_pch_core)
        add_library(orvan_pch_core STATIC ${PROJECT_SOURCE_DIR}/cmake/vazio.cpp)
        target_link_libraries(orvan_pch_core PUBLIC Qt6::Core Qt6::Gui)
        target_precompile_headers(orvan_pch_core PRIVATE ${ORVAN_PCH_CORE})
        _orvan_avisos(orvan_pch_core)
        add_library(orvan_pch_ui STATIC ${PROJECT_SOURCE_DIR}/cmake/vazio.cpp)
        target_link_libraries(orvan_pch_ui PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
        target_precompile_headers(orvan_pch_ui PRIVATE ${ORVAN_PCH_UI})
        _orvan_avisos(orvan_pch_ui)
    endif()
endfunction()

# With Ninja, moc runs again only when a header it saw last time changes, so a header added to a globbed
# list would never be seen. When the list changes, dropping the moc step's stamp makes it run again.
function(_orvan_lista_moc alvo)
    set(arq "${CMAKE_CURRENT_BINARY_DIR}/${alvo}_fontes.txt")
    set(antes "")
    if(EXISTS "${arq}")
        file(READ "${arq}" antes)
    endif()
    string(REPLACE ";" "\n" lista "${ARGN}")
    if(NOT antes STREQUAL "${lista}")
        file(WRITE "${arq}" "${lista}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${alvo}_autogen/timestamp")
    endif()
endfunction()

function(_orvan_avisos alvo)
    target_compile_options(${alvo} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

function(orvan_subsistema NOME)
    cmake_parse_arguments(A "" "" "CORE_DEPS;UI_DEPS" ${ARGN})
    _orvan_pch_base()
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE fontes_core CONFIGURE_DEPENDS ${dir}/core/*.cpp ${dir}/core/*.h ${dir}/core/*.qrc)
    file(GLOB_RECURSE fontes_ui CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h ${dir}/ui/*.qrc)

    add_library(${NOME}_core STATIC ${fontes_core} ${dir}/../cmake/vazio.cpp)
    target_include_directories(${NOME}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NOME}_core PUBLIC Qt6::Core Qt6::Gui ZLIB::ZLIB ${A_CORE_DEPS})
    target_precompile_headers(${NOME}_core REUSE_FROM orvan_pch_core)
    _orvan_avisos(${NOME}_core)
    _orvan_lista_moc(${NOME}_core ${fontes_core})

    add_library(${NOME}_ui STATIC ${fontes_ui} ${dir}/../cmake/vazio.cpp)
    target_link_libraries(${NOME}_ui PUBLIC ${NOME}_core Qt6::Widgets Qt6::PrintSupport ${A_UI_DEPS})
    target_precompile_headers(${NOME}_ui REUSE_FROM orvan_pch_ui)
    _orvan_avisos(${NOME}_ui)
    _orvan_lista_moc(${NOME}_ui ${fontes_ui})

    orvan_testes(${NOME})
endfunction()

function(orvan_testes NOME)
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB testes_core CONFIGURE_DEPENDS ${dir}/tests/core/*.cpp)
    file(GLOB testes_ui CONFIGURE_DEPENDS ${dir}/tests/ui/*.cpp)
    file(GLOB bench CONFIGURE_DEPENDS ${dir}/tests/bench/*.cpp)
    if(testes_core)
        add_executable(${NOME}_core_tests ${testes_core} ${PROJECT_SOURCE_DIR}/tests/tools/gtest_main_core.cpp)
        target_link_libraries(${NOME}_core_tests PRIVATE ${NOME}_core GTest::gtest GTest::gmock)
        target_compile_definitions(${NOME}_core_tests PRIVATE ORVAN_DADOS_TESTE="${dir}/tests/data")
        target_precompile_headers(${NOME}_core_tests REUSE_FROM orvan_pch_core)
        _orvan_avisos(${NOME}_core_tests)
        _orvan_lista_moc(${NOME}_core_tests ${testes_core})
        gtest_discover_tests(${NOME}_core_tests DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
    if(testes_ui)
        add_executable(${NOME}_ui_tests ${testes_ui} ${PROJECT_SOURCE_DIR}/tests/tools/gtest_main_ui.cpp)
        target_link_libraries(${NOME}_ui_tests PRIVATE ${NOME}_ui GTest::gtest GTest::gmock Qt6::Test)
        target_compile_definitions(${NOME}_ui_tests PRIVATE ORVAN_DADOS_TESTE="${dir}/tests/data")
        target_precompile_headers(${NOME}_ui_tests REUSE_FROM orvan_pch_ui)
        _orvan_avisos(${NOME}_ui_tests)
        _orvan_lista_moc(${NOME}_ui_tests ${testes_ui})
        gtest_discover_tests(${NOME}_ui_tests DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
    if(bench AND TARGET benchmark::benchmark)
        add_executable(${NOME}_benchmarks ${bench})
        target_link_libraries(${NOME}_benchmarks PRIVATE ${NOME}_ui benchmark::benchmark_main)
    endif()
endfunction()

# orvan_programa(ALVO "Nome instalado" LIBS ...): an executable placed in the installed program folder.
function(orvan_programa ALVO NOME_INSTALADO)
    cmake_parse_arguments(A "" "" "LIBS;FONTES" ${ARGN})
    add_executable(${ALVO} ${A_FONTES})
    set_target_properties(${ALVO} PROPERTIES OUTPUT_NAME "${NOME_INSTALADO}"
        RUNTIME_OUTPUT_DIRECTORY "${ORVAN_PROGRAMAS}")
    target_link_libraries(${ALVO} PRIVATE ${A_LIBS})
    _orvan_avisos(${ALVO})
endfunction()

# orvan_dados_programa(arquivos...): data files the programs find in their own folder.
function(orvan_dados_programa)
    foreach(arq ${ARGN})
        get_filename_component(nome "${arq}" NAME)
        configure_file("${arq}" "${ORVAN_PROGRAMAS}/${nome}" COPYONLY)
    endforeach()
endfunction()
