#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

/// Copies of a template made ahead under a holder that is switched off, so that a moment that shows several at once,
/// such as a spell on every enemy, only has to move them into place. `MakeOne` makes at most one in each frame, and
/// `Instantiate` stands in for the template's.
template <class T>
class SpareCopies {
public:
    SpareCopies(const TemplateOf<T>& source, size_t count) : source(source), count(count) {}

    /// Puts the holder of the spares under `parent`.
    void Start(Ref<GameObject> parent, std::string holderName)
    {
        holder = GameObject::Create(std::move(holderName), std::move(parent));
        holder->SetActive(false);
    }

    /// Makes another spare, unless there are enough or one has been taken since the last call, so that a frame that
    /// is busy showing them is not made busier. Whether the frame has been busy with them, either way.
    bool MakeOne()
    {
        if (std::exchange(wasTaken, false))
            return true;
        std::erase(spares, Ref<T>());
        if (spares.size() >= count || !holder)
            return false;
        const Ref<T> spare = source.Instantiate(holder);
        if (spare)
            spares.push_back(spare);
        return true;
    }

    /// Of the spares that match, the one that `Instantiate` hands out first, for finishing it ahead; empty when none
    /// matches.
    template <class Predicate>
    Ref<T> NextWhere(const Predicate& matches) const
    {
        for (auto spare = spares.rbegin(); spare != spares.rend(); ++spare) {
            if (*spare && matches(**spare))
                return *spare;
        }
        return nullptr;
    }

    /// A spare moved under `parent`, or a new copy when none is left.
    Ref<T> Instantiate(Ref<GameObject> parent)
    {
        wasTaken = true;
        if (spares.empty())
            return source.Instantiate(std::move(parent));
        const Ref<T> spare = std::move(spares.back());
        spares.pop_back();
        spare->Object().SetParent(std::move(parent));
        return spare;
    }

private:
    const TemplateOf<T>& source;
    size_t count;
    Ref<GameObject> holder;
    std::vector<Ref<T>> spares;
    bool wasTaken = false;
};

} // namespace Sorvanta
