#pragma once

#include <unordered_set>

// Root of the plain objects that lists carry by reference. A list that is told to free its
// objects frees them through this base, so every such object has a virtual destructor.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
    virtual ~TObject() = default;
};

// Frees what a list that owns its objects holds: Take(i) hands over the object of entry i (and
// leaves the entry empty), for every entry first to last; an object held by several entries is
// freed once.
template <class Take>
void FreeObjectsOnce(int count, Take&& take) {
    std::unordered_set<TObject*> freed;
    for (int i = 0; i < count; ++i) {
        TObject* object = take(i);
        if (object && freed.insert(object).second) {
            delete object;
        }
    }
}
