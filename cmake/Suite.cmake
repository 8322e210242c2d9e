# Helpers shared by every subsystem.
#
# orvan_subsistema(NOME [CORE_O2] [CORE_DEPS ...] [UI_DEPS ...])
#   Builds NOME_core from core/*.cpp (Qt Core and Gui only: a widget include there fails to compile)
#   and NOME_ui from ui/*.cpp (Widgets, PrintSupport). Tests: tests/core/*.cpp -> NOME_core_tests,
#   tests/ui/*.cpp -> NOME_ui_tests, tests/bench/*.cpp -> NOME_benchmarks (built, not run by ctest).
#   Sources are globbed, so adding a file needs no edit here. CORE_O2: NOME_core keeps -O2
#   (_orvan_opcoes_de_produto).

# With Ninja, moc runs again only when a header it saw last time changes, so a header added to a globbed
# list would never be seen. When the list changes, dropping the moc step's stamp makes it run again.
#
# moc runs only on a target that has a class it must see (Q_OBJECT, Q_GADGET, Q_NAMESPACE): the scan costs every
# other target a step for nothing. The sources are read when CMake runs, so a target whose first such class is
# added to a file it already had needs CMake to run again (any change of a CMakeLists.txt, or cmake -S . -B build).
function(_orvan_lista_moc alvo)
    set(precisa OFF)
    foreach(f ${ARGN})
        if(f MATCHES "\\.(h|cpp)$")
            file(STRINGS "${f}" classes REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
            if(classes)
                set(precisa ON)
                break()
            endif()
        endif()
    endforeach()
    set_target_properties(${alvo} PROPERTIES AUTOMOC ${precisa})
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

option(ORVAN_WERROR "Warnings stop the build" OFF)
function(_orvan_avisos alvo)
    target_compile_options(${alvo} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    if(ORVAN_WERROR)
        target_compile_options(${alvo} PRIVATE -Werror)
    endif()
endfunction()

# A local name that hides another is a warning in the subsystems that have none; the others have many that are
# harmless (constructor parameters named as the members they set), renamed as those files are worked on.
function(orvan_sem_sombras)
    foreach(alvo ${ARGN})
        target_compile_options(${alvo} PRIVATE -Wshadow)
    endforeach()
endfunction()

# The readers and writers of the stored formats (16-bit integers, 48-bit reals, code-page bytes) warn on any
# implicit narrowing: there a value silently cut is a corrupted file.
function(orvan_conversoes_explicitas)
    foreach(arquivo ${ARGN})
        set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${arquivo} PROPERTIES COMPILE_OPTIONS -Wconversion)
    endforeach()
endfunction()

# Test code is compiled for build time: it drives the product code, which its libraries hold optimised, and a
# test run spends its time there. Unoptimised test files compiled a fifth faster than at -O1 and the test run took
# as long; -g1 keeps line numbers for a failing test's backtrace.
#
# _orvan_opcoes_de_teste(alvo [core|ui]): with a kind, the target's files take that kind's precompiled header
# (below), which brings the tests' key first; without one, the key alone.
function(_orvan_opcoes_de_teste alvo)
    _orvan_opcoes_de_codigo_de_teste(${alvo})
    if(ARGC GREATER 1)
        _orvan_cabecalho_de_teste(${alvo} ${ARGV1})
    else()
        _orvan_chave_dos_testes(${alvo})
    endif()
endfunction()

function(_orvan_opcoes_de_codigo_de_teste alvo)
    target_compile_options(${alvo} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g1>")
    _orvan_unidades(${alvo})
endfunction()

# Files are compiled several to a unit: each one alone spent much of its time instantiating the same templates
# (GoogleTest's, Qt's, ours) and reading the same headers, which a unit does once. cmake/unidades.py keeps apart
# files where a name would meet another it never met alone. A type of an anonymous namespace is then in a file the
# unit includes, which GCC would warn of where it is a base or member of another.
find_program(ORVAN_PYTHON NAMES python3 REQUIRED)
function(_orvan_unidades alvo)
    get_target_property(fontes ${alvo} SOURCES)
    list(FILTER fontes INCLUDE REGEX "\\.cpp$")
    list(LENGTH fontes quantos)
    if(quantos LESS 2)
        return()
    endif()
    execute_process(COMMAND ${ORVAN_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/unidades.py 8 ${fontes}
        OUTPUT_VARIABLE unidades COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+" unidades "${unidades}")
    foreach(linha ${unidades})
        string(REGEX MATCH "^([0-9]+) (.*)$" _ "${linha}")
        set_source_files_properties("${CMAKE_MATCH_2}" PROPERTIES UNITY_GROUP "${alvo}_${CMAKE_MATCH_1}")
    endforeach()
    set_target_properties(${alvo} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${alvo} PRIVATE -Wno-subobject-linkage)
endfunction()

# Test code reaches the windows' controls through Controles(), which compiles only where the tests' key is complete
# (base/ui/SoParaTestes.h): every test file gets it first, so no test file has to name it.
function(_orvan_chave_dos_testes alvo)
    target_compile_options(${alvo} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/tools/ChaveDosTestes.h)
endfunction()

# Product code keeps line-level debug information (-g1): a crash's backtrace still has its files and lines, and full
# debug information cost a fifth of every product file's compile time.
#
# It is optimised at -O1: a product file compiled in a fifth less time than at -O2, and the figures are the same
# (no option that lets the compiler reorder or contract floating-point arithmetic is on at either level). The search's
# code is the exception (orvan_subsistema's CORE_O2): its speed is one the program promises, and it keeps -O2.
function(_orvan_opcoes_de_produto alvo)
    target_compile_options(${alvo} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-O1;-g1>")
endfunction()

function(_orvan_opcoes_de_produto_o2 alvo)
    target_compile_options(${alvo} PRIVATE "$<$<CONFIG:RelWithDebInfo>:-g1>")
endfunction()

# Precompiled headers. A test file spent some three quarters of its compile time in the same headers (GoogleTest,
# QTest and the Qt classes the tests touch), a product file well over half: each kind has one header, compiled once
# by an object library that nothing links, and every target of that kind reuses it. No header of ours is in them
# but the tests' key, so that editing one rebuilds only the files that include it.
#
# GCC takes a precompiled header only where the options and the definition of every macro the headers look at are
# those it was made with, and otherwise reads the headers again, slowly and silently; CMake adds -Winvalid-pch, so
# with warnings as errors a target that drifts fails to build instead.
set(_ORVAN_CABECALHOS_DE_PRODUTO_CORE <QString> <QStringList> <QByteArray> <QList> <QFile> <QFileInfo> <QDir>
    <QTextDocument> <algorithm> <array> <cmath> <cstdint> <functional> <memory> <optional> <vector>)
set(_ORVAN_CABECALHOS_DE_PRODUTO_UI ${_ORVAN_CABECALHOS_DE_PRODUTO_CORE} <QApplication> <QWidget> <QDialog>
    <QLabel> <QAction> <QPushButton> <QKeyEvent> <QMouseEvent> <QLineEdit> <QVBoxLayout> <QHBoxLayout> <QPainter>
    <QCheckBox> <QMenu> <QFrame> <QToolButton> <QComboBox> <QGroupBox> <QTabBar> <QTimer> <QPointer>)
set(_ORVAN_CABECALHOS_DE_TESTE_CORE ${PROJECT_SOURCE_DIR}/tests/tools/ChaveDosTestes.h <gtest/gtest.h>
    ${_ORVAN_CABECALHOS_DE_PRODUTO_CORE} <QCoreApplication> <QTemporaryDir> <QTextCursor> <QTextTable>
    <QRegularExpression> <QSet> <QProcess> <map> <random>)
set(_ORVAN_CABECALHOS_DE_TESTE_UI ${PROJECT_SOURCE_DIR}/tests/tools/ChaveDosTestes.h <gtest/gtest.h> <QTest>
    ${_ORVAN_CABECALHOS_DE_PRODUTO_UI} <QTemporaryDir> <QTabWidget> <QListWidget> <QRadioButton> <QPlainTextEdit>
    <QClipboard> <QImage> <QTextCursor>)

function(_orvan_cabecalho_compartilhado pch)
    cmake_parse_arguments(A "" "" "LIBS;CABECALHOS" ${ARGN})
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/vazio.cpp)
    target_link_libraries(${pch} PRIVATE ${A_LIBS})
    _orvan_avisos(${pch})
    target_precompile_headers(${pch} PRIVATE ${A_CABECALHOS})
endfunction()

_orvan_cabecalho_compartilhado(orvan_pch_produto_core LIBS Qt6::Core Qt6::Gui
    CABECALHOS ${_ORVAN_CABECALHOS_DE_PRODUTO_CORE})
_orvan_opcoes_de_produto(orvan_pch_produto_core)
# A header precompiled at one optimisation level must not serve a file compiled at another: GCC takes it without a
# warning and may then crash, so the code kept at -O2 has its own.
_orvan_cabecalho_compartilhado(orvan_pch_produto_core_o2 LIBS Qt6::Core Qt6::Gui
    CABECALHOS ${_ORVAN_CABECALHOS_DE_PRODUTO_CORE})
_orvan_opcoes_de_produto_o2(orvan_pch_produto_core_o2)
_orvan_cabecalho_compartilhado(orvan_pch_produto_ui LIBS Qt6::Widgets Qt6::PrintSupport
    CABECALHOS ${_ORVAN_CABECALHOS_DE_PRODUTO_UI})
_orvan_opcoes_de_produto(orvan_pch_produto_ui)

# Qt's test module defines two paths per target (for QFINDTESTDATA, which no test uses) and QTest looks at them; it
# also brings its network helpers where the target links the network module. The paths are dropped from every test
# file, and the window tests have two headers, with and without the network module, one chosen per target once every
# link is known (the network module is linked after a subsystem's tests are made).
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)
set(_ORVAN_SEM_CAMINHOS_DO_QTEST -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
_orvan_cabecalho_compartilhado(orvan_pch_testes_core LIBS Qt6::Core Qt6::Gui GTest::gtest
    CABECALHOS ${_ORVAN_CABECALHOS_DE_TESTE_CORE})
_orvan_cabecalho_compartilhado(orvan_pch_testes_ui LIBS Qt6::Widgets Qt6::PrintSupport Qt6::Test GTest::gtest
    CABECALHOS ${_ORVAN_CABECALHOS_DE_TESTE_UI})
_orvan_cabecalho_compartilhado(orvan_pch_testes_ui_rede LIBS Qt6::Widgets Qt6::PrintSupport Qt6::Test Qt6::Network
    GTest::gtest CABECALHOS ${_ORVAN_CABECALHOS_DE_TESTE_UI})
foreach(pch orvan_pch_testes_core orvan_pch_testes_ui orvan_pch_testes_ui_rede)
    _orvan_opcoes_de_codigo_de_teste(${pch})
    target_compile_options(${pch} PRIVATE ${_ORVAN_SEM_CAMINHOS_DO_QTEST})
endforeach()

function(_orvan_cabecalho_de_teste alvo tipo)
    target_compile_options(${alvo} PRIVATE ${_ORVAN_SEM_CAMINHOS_DO_QTEST})
    if(tipo STREQUAL "ui")
        # A deferred call reads its variables when it runs: the target's name goes in now.
        cmake_language(EVAL CODE
            "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL _orvan_cabecalho_de_teste_ui [[${alvo}]])")
    else()
        target_precompile_headers(${alvo} REUSE_FROM orvan_pch_testes_core)
    endif()
endfunction()

function(_orvan_cabecalho_de_teste_ui alvo)
    _orvan_liga_a_rede(${alvo} rede)
    if(rede)
        target_precompile_headers(${alvo} REUSE_FROM orvan_pch_testes_ui_rede)
    else()
        target_precompile_headers(${alvo} REUSE_FROM orvan_pch_testes_ui)
    endif()
endfunction()

# Whether a target reaches Qt's network module through the targets of this tree it links.
function(_orvan_liga_a_rede alvo saida)
    set(${saida} OFF PARENT_SCOPE)
    set(pendentes ${alvo})
    set(vistos "")
    while(NOT pendentes STREQUAL "")
        list(POP_FRONT pendentes t)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
        if(t STREQUAL "Qt6::Network")
            set(${saida} ON PARENT_SCOPE)
            return()
        endif()
        if(NOT TARGET "${t}" OR t IN_LIST vistos)
            continue()
        endif()
        list(APPEND vistos ${t})
        get_target_property(importado ${t} IMPORTED)
        if(NOT importado)
            foreach(propriedade LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
                get_target_property(libs ${t} ${propriedade})
                if(libs)
                    list(APPEND pendentes ${libs})
                endif()
            endforeach()
        endif()
    endwhile()
endfunction()

# A library built only from headers still needs one source file; one with code of its own does not.
function(_orvan_biblioteca alvo)
    set(fontes ${ARGN})
    list(FILTER fontes INCLUDE REGEX "\\.cpp$")
    if(fontes)
        add_library(${alvo} STATIC ${ARGN})
    else()
        add_library(${alvo} STATIC ${ARGN} ${PROJECT_SOURCE_DIR}/cmake/vazio.cpp)
    endif()
endfunction()

function(orvan_subsistema NOME)
    cmake_parse_arguments(A "CORE_O2" "" "CORE_DEPS;UI_DEPS" ${ARGN})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE fontes_core CONFIGURE_DEPENDS ${dir}/core/*.cpp ${dir}/core/*.h ${dir}/core/*.qrc)
    file(GLOB_RECURSE fontes_ui CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h ${dir}/ui/*.qrc)

    _orvan_biblioteca(${NOME}_core ${fontes_core})
    target_include_directories(${NOME}_core PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${NOME}_core PUBLIC Qt6::Core Qt6::Gui ZLIB::ZLIB ${A_CORE_DEPS})
    _orvan_avisos(${NOME}_core)
    if(A_CORE_O2)
        _orvan_opcoes_de_produto_o2(${NOME}_core)
        target_precompile_headers(${NOME}_core REUSE_FROM orvan_pch_produto_core_o2)
    else()
        _orvan_opcoes_de_produto(${NOME}_core)
        target_precompile_headers(${NOME}_core REUSE_FROM orvan_pch_produto_core)
    endif()
    _orvan_unidades(${NOME}_core)
    _orvan_lista_moc(${NOME}_core ${fontes_core})

    _orvan_biblioteca(${NOME}_ui ${fontes_ui})
    target_link_libraries(${NOME}_ui PUBLIC ${NOME}_core Qt6::Widgets Qt6::PrintSupport ${A_UI_DEPS})
    _orvan_avisos(${NOME}_ui)
    _orvan_opcoes_de_produto(${NOME}_ui)
    _orvan_unidades(${NOME}_ui)
    target_precompile_headers(${NOME}_ui REUSE_FROM orvan_pch_produto_ui)
    _orvan_lista_moc(${NOME}_ui ${fontes_ui})

    orvan_testes(${NOME})
endfunction()

# Every test and benchmark binary above the platform layers runs with services installed by its main (base has
# them).
function(_orvan_servicos_de_teste NOME alvo)
    if(NOT NOME STREQUAL "platform")
        target_compile_definitions(${alvo} PRIVATE ORVAN_TESTE_COM_SERVICOS)
    endif()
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
        _orvan_servicos_de_teste(${NOME} ${NOME}_core_tests)
        _orvan_avisos(${NOME}_core_tests)
        _orvan_opcoes_de_teste(${NOME}_core_tests core)
        _orvan_lista_moc(${NOME}_core_tests ${testes_core})
        gtest_discover_tests(${NOME}_core_tests DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
    if(testes_ui)
        add_executable(${NOME}_ui_tests ${testes_ui} ${PROJECT_SOURCE_DIR}/tests/tools/gtest_main_ui.cpp)
        target_link_libraries(${NOME}_ui_tests PRIVATE ${NOME}_ui GTest::gtest GTest::gmock Qt6::Test)
        target_compile_definitions(${NOME}_ui_tests PRIVATE ORVAN_DADOS_TESTE="${dir}/tests/data")
        _orvan_servicos_de_teste(${NOME} ${NOME}_ui_tests)
        _orvan_avisos(${NOME}_ui_tests)
        _orvan_opcoes_de_teste(${NOME}_ui_tests ui)
        _orvan_lista_moc(${NOME}_ui_tests ${testes_ui})
        gtest_discover_tests(${NOME}_ui_tests DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
    if(bench AND TARGET benchmark::benchmark)
        add_executable(${NOME}_benchmarks ${bench} ${PROJECT_SOURCE_DIR}/tests/tools/benchmark_main.cpp)
        target_link_libraries(${NOME}_benchmarks PRIVATE ${NOME}_ui benchmark::benchmark)
        _orvan_servicos_de_teste(${NOME} ${NOME}_benchmarks)
        _orvan_chave_dos_testes(${NOME}_benchmarks)
        # Optimised as the code they time around, with line numbers only, as the product.
        _orvan_opcoes_de_produto_o2(${NOME}_benchmarks)
        _orvan_unidades(${NOME}_benchmarks)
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
    _orvan_opcoes_de_produto(${ALVO})
    _orvan_unidades(${ALVO})
    _orvan_lista_moc(${ALVO} ${A_FONTES})
    # A program's file is mostly Qt's headers: without its kind's precompiled header it took 3 to 5.5 s, with it
    # 0.5 to 1.5.
    if(A_LIBS MATCHES "_ui(;|$)")
        target_precompile_headers(${ALVO} REUSE_FROM orvan_pch_produto_ui)
    else()
        target_precompile_headers(${ALVO} REUSE_FROM orvan_pch_produto_core)
    endif()
endfunction()

# orvan_dados_programa(arquivos...): data files the programs find in their own folder.
function(orvan_dados_programa)
    foreach(arq ${ARGN})
        get_filename_component(nome "${arq}" NAME)
        configure_file("${arq}" "${ORVAN_PROGRAMAS}/${nome}" COPYONLY)
    endforeach()
endfunction()
