# The one configuration of the build folder, read by every command that builds it (scripts/testar.sh,
# scripts/executar.sh): a command that configured it otherwise would rebuild every step the other one built.
# Sourced, not run; needs $raiz, the root of the checkout.
configura_build() {
    cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVAN_WERROR=ON >/dev/null
}

constroi() {
    configura_build
    cmake --build "$raiz/build" -j"${ORVAN_JOBS:-$(nproc)}"
}
