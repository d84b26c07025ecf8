#pragma once

#include "core/base/SingletonClass.h"

#include <string>

namespace Sorvanta {

/// Asks the player for a review in the store.
class ReviewManager : public SingletonClass<ReviewManager> {
public:
    void ShowReviewPopup() const;
};

/// Opens the page in the player's browser. When no address is set, or it cannot be opened, a popup says so.
void OpenWebPage(const std::string& url);

} // namespace Sorvanta
