// The current hero's partners: which it owns, which is chosen and which is at its side, their satiety and growth, and
// what they give the hero.
#pragma once

#include <cstdint>
#include <optional>

#include "state/HeroData.h"

namespace orv::Partners {

/// Null for a partner that the current hero lacks.
const PartnerData* GetPartnerData(std::int64_t resID);
/// The partner chosen in the partner window, or null.
const PartnerData* GetSelectedPartnerData();
inline bool HasPartner(std::int64_t resID) { return GetPartnerData(resID) != nullptr; }
bool HasActivePartner();
bool PartnerActiveStatus(std::int64_t resID);
int PartnerCount();
bool HasPartnerType(int partnerTypeID);
bool HasPartnerType(const HeroData& hero, int partnerTypeID);
/// Gives the hero a new partner of that kind, with drawn talents; the first becomes the chosen one.
void AddPartnerData(int partnerTypeID, HeroData& hero);
/// Kept within the kind's most satiety.
void SetPartnerSatiety(std::int64_t resID, int satiety);
/// What the active partner's kind gives the hero; none without a partner or without that buff.
std::optional<float> FindPartnerBuff(PartnerBuffType buff);
inline float GetPartnerBuffValue(PartnerBuffType buff) { return FindPartnerBuff(buff).value_or(0); }
float GetPartnerTalentProperties(std::int64_t resID, PartnerTalentType talent);
float GetPartnerAttackRatio(std::int64_t resID);
float GetPartnerUpgradePercent(std::int64_t resID);
std::int64_t GetPartnerAdvanceConsume(std::int64_t resID);
std::int64_t GetPartnerUpgradeConsume(std::int64_t resID);
void AddCurrentPartnerGrowValue(int growValue);
void ResetAllPartnerGrowValueData();

}  // namespace orv::Partners
