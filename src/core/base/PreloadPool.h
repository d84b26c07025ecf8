#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Template.h"

namespace CommonLibrary {

/// The base of a component that hands out copies of its own object and takes them back. It has no upper bound.
template <class T>
class PreloadPool : public Component {
public:
    /// Makes `num` copies under `trans`, which is also where released copies go.
    void Load(const Ref<GameObject>& trans, int num, bool isUsing)
    {
        for (int i = 0; i < num; ++i)
            AddCopy(isUsing).Object().SetParent(trans, true);
        parentObj = trans;
    }

    void Load(int num, bool isUsing) { Load({}, num, isUsing); }

    /// The first copy that is not in use, or a new one.
    T& GetCopy()
    {
        for (CopyStatus& status : loadedLists) {
            if (status.copy && !status.isUsing) {
                status.SetUsing(true);
                return *status.copy;
            }
        }
        return AddCopy(true);
    }

    T& GetCopy(const Ref<GameObject>& trans)
    {
        T& copy = GetCopy();
        copy.Object().SetParent(trans, true);
        return copy;
    }

    T& GetCopy(Vector3 pos, Quaternion rot)
    {
        T& copy = GetCopy();
        copy.Object().SetPosition(pos);
        copy.Object().SetRotation(rot);
        return copy;
    }

    /// Hands this copy back to its pool. On the pool itself it does nothing.
    void Release()
    {
        if (origin)
            origin->Release(static_cast<T&>(*this));
    }

    /// Takes a copy back. One that this pool did not make is ignored.
    void Release(T& target)
    {
        if (origin)
            return origin->Release(target);
        const auto status = std::ranges::find(loadedLists, Ref<T>(target), &CopyStatus::copy);
        if (status != loadedLists.end()) {
            status->SetUsing(false);
            target.Object().SetParent(parentObj, true);
        }
    }

    void UnloadAll()
    {
        for (CopyStatus& status : std::exchange(loadedLists, {}))
            status.Unload();
    }

private:
    struct CopyStatus {
        void SetUsing(bool value)
        {
            isUsing = value;
            copy->Object().SetActive(value);
        }

        void Unload()
        {
            if (copy)
                std::exchange(copy, {})->Object().Destroy();
        }

        Ref<T> copy;
        bool isUsing = false;
    };

    T& AddCopy(bool isUsing)
    {
        const Ref<T> copy = RootComponent<T>(InstantiateCopy(Object()));
        copy->origin = this;
        loadedLists.push_back({copy});
        loadedLists.back().SetUsing(isUsing);
        return *copy;
    }

    /// The pool that made this copy; empty on the pool itself.
    Ref<PreloadPool> origin;
    std::vector<CopyStatus> loadedLists;
    Ref<GameObject> parentObj;
};

} // namespace CommonLibrary
