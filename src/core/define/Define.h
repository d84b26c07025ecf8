#pragma once

#include "core/define/Enumerations.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The game's fixed values and shared formulas. Links and ad identifiers are in DefineDeployment.h.
namespace CommonLibrary::Define {

// Reference size of the UI layout.
inline constexpr int SCREEN_WIDTH = 750;
inline constexpr int SCREEN_HEIGHT = 1334;

// Save keys: each names one save file and one child of a cloud backup.
inline constexpr std::string_view PREFS_KEY_PLAYERINFO = "pi1";
inline constexpr std::string_view PREFS_KEY_SETTING = "ks1";
inline constexpr std::string_view PREFS_KEY_OWNEDBATTLECHARALIST = "obc1";
inline constexpr std::string_view PREFS_KEY_OWNEDSPELLLIST = "os1";
inline constexpr std::string_view PREFS_KEY_QUESTPROGRESSLIST = "qp1";
inline constexpr std::string_view PREFS_KEY_OWNEDITEMLIST = "oi1";
inline constexpr std::string_view PREFS_KEY_ACHIEVEDINFOLIST = "ai1";
inline constexpr std::string_view PREFS_KEY_ACCUMULATEDINFOLIST = "ai2";
inline constexpr std::string_view PREFS_KEY_SCENARIOREADLIST = "sr1";
inline constexpr std::string_view PREFS_KEY_BGMUNLOCKEDLIST = "bu1";
inline constexpr std::string_view PREFS_KEY_EXCHANGEDCOUNTLIST = "ec1";

// Decks.
inline constexpr int CHARA_DECK_COUNT = 3;
inline constexpr int SPELL_DECK_COUNT = 20;

// Music and camera works that the code names.
inline constexpr int BGM_TITLE_ID = 1001;
inline constexpr int BGM_MENU_ID = 1002;
inline constexpr int BGM_WIN_ID = 3001;
inline constexpr int BGM_LOSE_ID = 3002;
inline constexpr int WIN_CAMERAWORK_ID = 1001;
inline constexpr int LOSE_CAMERAWORK_ID = 1002;

// Stock.
inline constexpr int MAX_ITEM_QUANTITY = 99'999'999;
inline constexpr int MAX_SPELL_QUANTITY = 200;
inline constexpr ItemType HEADER_DISPLAY_ITEM_TYPE = ItemType::Stone;
inline constexpr int HEADER_DISPLAY_ITEM_ID = 1;

// What a card turns into when it is sold or cannot be kept; the quantities are by rarity.
inline constexpr ItemType SPELL_CONVERT_ITEM_TYPE = ItemType::Stone;
inline constexpr int SPELL_CONVERT_ITEM_ID = 2;
inline constexpr std::array SPELL_CONVERT_ITEM_QUANTITY_ARRAY{0, 1, 2, 4, 8, 12, 16};
inline constexpr int SPELL_AUTO_DISPOSE_MAX_RARITY = 4;

// Skip tickets and the free rewards.
inline constexpr ItemType SKIPTICKET_ITEM_TYPE = ItemType::Stone;
inline constexpr int SKIPTICKET_ITEM_ID = 3;
inline constexpr int SKIPTICKET_SKIP_COUNT = 10;
inline constexpr int SKIPTICKET_MAX_QUANTITY = 99;
inline constexpr int SKIPTICKET_GET_QUANTITY = 1;
inline constexpr int SKIPTICKET_COOLTIME_SECOND = 300;
inline constexpr int FREEGACHA_COOLTIME_SECOND = 21600;
inline constexpr int HOMEREWARD_COOLTIME_SECOND = 3600;

// Character growth.
inline constexpr int MAX_LV = 100;
inline constexpr int COMMON_LVUP_ITEM_ID = 11;
inline constexpr int MAX_SORCERY = 999;
inline constexpr int SORCERY_HP_ITEM_ID = 401;
inline constexpr int SORCERY_MP_ITEM_ID = 402;
inline constexpr int SORCERY_POWER_ITEM_ID = 403;
inline constexpr int SORCERY_SPEED_ITEM_ID = 404;
inline constexpr int MAX_REVIVE_COUNT = 5;
inline constexpr int COMMON_REVIVE_ITEM_ID = 301;
inline constexpr float REVIVE_PARAMETER_RATE = 1.4f;

// Battle. Every rate is in thousandths.
inline constexpr int RATE_UNIT = 1000;
inline constexpr int AWAKING_MAX_POINT = 10;
inline constexpr int AWAKING_DAMAGE_RATE = 1300;
inline constexpr int AWAKING_MP_CONSUME_RATE = 200;
inline constexpr int DAMAGECUT_MAX_RATE = 990;
inline constexpr int CRITICAL_DAMAGE_RATE = 2000;
inline constexpr int CRITICAL_BASE_RATE = 10;
inline constexpr int SICK_PARALYSIS_STUN_RATE = 500;
inline constexpr int SICK_PARALYSIS_RECOVER_RATE = 300;
inline constexpr int SICK_POISON_HPDAMAGE_RATE = 100;
inline constexpr int SICK_POISON_RECOVER_RATE = 0;
inline constexpr int SICK_DEPRESSION_MPDAMAGE_RATE = 200;
inline constexpr int SICK_DEPRESSION_RECOVER_RATE = 100;

// Milestones of the story.
inline constexpr int TUTORIAL_SCENARIO_ID = 1;
inline constexpr int TUTORIAL_QUEST_ID = 1;
inline constexpr int REQUEST_REVIEW_QUEST_ID = 10;
inline constexpr int JOIN_BATTLECHARA1_STORYID = 32;
inline constexpr int JOIN_BATTLECHARA1_CHARAID = 2;
inline constexpr int JOIN_BATTLECHARA1_DECKNO = 3;

// Exchange shop.
inline constexpr int EXCHANGE_LIST_ITEMCOUNT = 10;
inline constexpr int EXCHANGE_LIST_UPDATEMINUTES = 15;

// Cloud backup. The durations are in hours.
inline constexpr int BACKUP_DATA_VERSION = 1;
inline constexpr int BACKUP_MIN_DURATION = 24;
inline constexpr int RESTORE_MIN_DURATIN = 24;
inline constexpr std::string_view BACKUP_USERCODE_PASSWORD_CHARS = "0123456789";
inline constexpr int BACKUP_USERCODE_LENGTH = 10;
inline constexpr int BACKUP_PASSWORD_LENGTH = 6;

inline constexpr int SAVE_VALID_DURATION = 2;
inline constexpr int DUMMY_SPELLCARD_START_ID = 900000;

/// Masks a value; masking it again gives it back.
int GetXor(int v);
int64_t GetXorL(int64_t v);

/// Whether the graphics device gets the high settings on a first start.
bool IsHighSpecGpu();

/// Seeds the global random generator from the clock.
void InitRandomSeed();
/// An id for a new owned card, from 0 to 9,999,999,999. It may repeat an earlier one.
int64_t GetRandomId();
/// Succeeds `checkValue` times in a thousand.
bool JudgeRandom(int checkValue);
/// Scales by a rate in thousandths, in single precision and floored: 90 by 1300 is 116.
int GetMultipliedValue(int baseValue, int rate);

/// The factor by which revivals raise a character's gain per level.
float GetReviveComplementRate(int reviveCount);
int CalculateParameter(int basicValue, int adjustValue, int lv, int reviveCount);
/// The level as achievements count it, with a full set of levels for each revival.
int GetTotalLv(int lv, int reviveCount);
int CalculateLvupEachItemConsumeQuantity(int currentLv, int currentReviveCount);
int CalculateLvupCommonItemConsumeQuantity(int currentLv);
int CalculateReviveEachItemConsumeQuantity(int nextReviveCount);
int CalculateReviveCommonItemConsumeQuantity(int nextReviveCount);
int CalculateSorceryItemConsumeQuantity(int currentSorceryCount);
/// What a card of this rarity converts to. A rarity outside the table counts as the nearest one in it.
int GetSpellConvertItemQuantity(int rarity);

/// Empty for a value that names no mission.
std::string_view GetQuestMissionTypeName(QuestMissionType type);
/// Why a grant did not arrive as it was given; empty when it did.
std::string_view GetAddItemFailedReason(AddItemResult result);

} // namespace CommonLibrary::Define
