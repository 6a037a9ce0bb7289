#pragma once

#include <memory>
#include <utility>

// The holder of one process-wide object: created by its start-up step (or on first use where
// its accessor says so) and released by its shutdown step. Each such object is reached through
// the same four routines of its unit: Create<Name> (creates it unless it exists), Free<Name>
// (releases it; nothing when there is none), <Name>Exists, and the accessor <Name>, which states
// what it does when the object is missing: answers null, raises, or creates it.
template <class T>
class TProcessObject {
public:
    T* Get() const noexcept { return FObject.get(); }
    bool Exists() const noexcept { return FObject != nullptr; }

    template <class... Args>
    T& Create(Args&&... args) {
        if (!FObject) {
            FObject = std::make_unique<T>(std::forward<Args>(args)...);
        }
        return *FObject;
    }

    // The holder is empty before the object goes, so that nothing the release calls reaches it.
    void Free() noexcept {
        std::unique_ptr<T> object = std::move(FObject);
        object.reset();
    }

private:
    std::unique_ptr<T> FObject;
};
