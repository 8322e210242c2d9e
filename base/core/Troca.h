#pragma once
// A value replaced for as long as its guard lives. Whoever installs a hook or turns a switch around an operation
// keeps the guard; when the guard goes (its scope left, an exception included, or its owner destroyed) the value
// it found comes back, so no hook outlives the object it captures and no switch stays turned. Guards nest: the
// one made last goes first.
#include <memory>
#include <utility>
#include <vector>

template <class T> class [[nodiscard]] TTroca {
public:
    // Guards nothing (a member not yet installed).
    TTroca() = default;
    TTroca(T& Alvo, T Novo) : alvo_(&Alvo), anterior_(std::exchange(Alvo, std::move(Novo))) {}
    TTroca(TTroca&& Outra) noexcept
        : alvo_(std::exchange(Outra.alvo_, nullptr)), anterior_(std::move(Outra.anterior_)) {}
    // A live guard given a new one puts its value back first and then guards what the new one switched. The new
    // guard was made before this call, so on the same place it found this guard's value: that one is not what
    // comes back, the value this guard found is, and the new value stays in place meanwhile.
    TTroca& operator=(TTroca&& Outra) noexcept {
        if (this == &Outra) return *this;
        if (alvo_ && alvo_ == Outra.alvo_) {
            Outra.alvo_ = nullptr;
            return *this;
        }
        Restaura();
        alvo_ = std::exchange(Outra.alvo_, nullptr);
        anterior_ = std::move(Outra.anterior_);
        return *this;
    }
    TTroca(const TTroca&) = delete;
    TTroca& operator=(const TTroca&) = delete;
    ~TTroca() { Restaura(); }

    // Puts the value found back now; the guard then guards nothing.
    void Restaura() {
        if (alvo_) *std::exchange(alvo_, nullptr) = std::move(anterior_);
    }
    // Lets the value found go without putting it back: its place is gone.
    void Esquece() { alvo_ = nullptr; }
    // The value that comes back.
    const T& Anterior() const { return anterior_; }

private:
    T* alvo_ = nullptr;
    T anterior_{};
};

// Replaces Alvo by Novo until the returned guard goes.
template <class T, class U> TTroca<T> Troca(T& Alvo, U&& Novo) { return TTroca<T>(Alvo, T(std::forward<U>(Novo))); }

// The guards one owner keeps for all it installed (a window's hooks): they go in the reverse order of their
// making, at RestauraTodas or with the owner.
class TTrocas {
public:
    TTrocas() = default;
    TTrocas(const TTrocas&) = delete;
    TTrocas& operator=(const TTrocas&) = delete;
    ~TTrocas() { RestauraTodas(); }

    // Any guard that puts its value back when it goes (a TTroca, a TTrocaNoObjeto).
    template <class G> void Guarda(G Guarda) { guardas_.push_back(std::make_unique<tModelo<G>>(std::move(Guarda))); }
    template <class T, class U> void Troca(T& Alvo, U&& Novo) { Guarda(::Troca(Alvo, std::forward<U>(Novo))); }
    void RestauraTodas() {
        while (!guardas_.empty()) guardas_.pop_back();
    }

private:
    struct tGuarda {
        virtual ~tGuarda() = default;
    };
    template <class G> struct tModelo final : tGuarda {
        explicit tModelo(G Guarda) : g(std::move(Guarda)) {}
        G g;
    };
    std::vector<std::unique_ptr<tGuarda>> guardas_;
};
