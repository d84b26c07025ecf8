#pragma once

#include "platform/streams/Stream.h"

namespace Platform {

/// An event: a stream whose values its holder sends by hand, at once, to everyone subscribed.
/// Hand it out as a plain `Stream`. Its subscriptions end when it is destroyed.
template <class T = Unit>
class Subject : public Stream<T> {
public:
    Subject() : Subject(std::make_shared<Audience>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Clear(); }

    /// Reaches those who were subscribed when it began, in the order in which they subscribed.
    void Emit(const T& value = {}) const
    {
        // A subscriber may destroy this subject, so nothing below touches it.
        const auto kept = audience;
        ++kept->emissionsUnderWay;
        for (size_t i = 0, count = kept->observers.size(); i < count; ++i)
            kept->observers[i].Next(value);
        --kept->emissionsUnderWay;
        kept->Prune();
    }

    /// Ends every subscription without completing it.
    void Clear()
    {
        for (const Observer<T>& observer : std::vector(audience->observers))
            observer.Dispose();
    }

private:
    struct Audience {
        void Prune()
        {
            if (emissionsUnderWay == 0)
                std::erase_if(observers, [](const Observer<T>& observer) { return observer.IsDisposed(); });
        }

        std::vector<Observer<T>> observers;
        int emissionsUnderWay = 0;
    };

    explicit Subject(std::shared_ptr<Audience> shared)
        : Stream<T>([weak = std::weak_ptr(shared)](Observer<T> observer) {
              const auto joined = weak.lock();
              if (!joined)
                  return observer.Dispose();
              joined->Prune();
              joined->observers.push_back(std::move(observer));
          }),
          audience(std::move(shared))
    {
    }

    std::shared_ptr<Audience> audience;
};

} // namespace Platform
