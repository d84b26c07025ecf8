#pragma once

#include "content/records/ExchangeData.h"

/// What is on sale in the exchange shop, and taking it. The caller saves.
namespace Sorvanta::ExchangeShop {

/// The groups that are listed for the characters whom the player owns, in table order.
std::vector<int> GroupIds();

/// Draws the offers of every listed group that has none or whose time is up, or of all of them when forced.
void CheckOffers(bool isForceUpdate);
/// Draws one group's offers anew, which clears the counts of every group.
void RefreshOffers(int groupId);
/// The group's saved offers, without those whose row has been withdrawn.
std::vector<ExchangeData> Offers(int groupId);

/// How many times the player can take the offer now, by stock and by what is left of its limit.
int AffordableCount(const ExchangeData& offer);
/// Grants and charges `count` exchanges, and tells what became of the goods. None, with nothing changed, when that
/// many cannot be taken.
std::optional<AddItemResult> TakeOffer(const ExchangeData& offer, int count);

} // namespace Sorvanta::ExchangeShop
