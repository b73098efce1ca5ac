// The current hero's values, worked out at every call from the profession, the worn pieces, the scrolls, the buffs,
// the perks and the partner, and its HP and MP.
#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"

namespace orv::HeroValues {

/// Open while several values are read at once, with nothing changed between them: the worn pieces are compared with
/// what their totals were made from at the first reading alone.
class Reading {
public:
    Reading();
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

int MaxHp();
int MaxMp();
int HpRecover();
int MpRecover();
int AttackValue();
int DefendValue();
float HitRatio();
float DodgeRatio();
float CriticalRatio();
/// The profession's own value, before anything is added.
float GetOriginValue(ObjectAttributeType attribute);
float GetEquipmentPropertiesValue(ObjectAttributeType attribute);
float GetEquipmentPropertiesEffectRatio(int qualityLevel, int strengthenLevel);
float GetEquipmentFixedPropertiesValue(float originValue, int qualityLevel, int strengthenLevel,
                                       ObjectAttributeType attribute, int starLevel, int starCount);
float GetEquipmentRandomPropertiesValue(float originValue, ObjectAttributeType attribute, int starLevel, int starCount);
// Kept though nothing calls it: one attribute of the worn pieces' random values, which no rule asks alone yet.
float GetHeroEquipmentRandomAttributeValue(ObjectAttributeType attribute);
std::string GetRichTextEquipmentStarCount(int starLevel, int starCount);
float GetPropertiesScrollEffectValue(ObjectAttributeType attribute, float originValue);
int GetScrollCount(PropertiesScrollType scroll);
/// The kinds that the choice offers for the dropped scroll; with none to offer, the scroll is gone.
void OfferDroppedScroll(const std::vector<PropertiesScrollType>& offer);
/// What the next scroll of that kind would give.
float GetScrollCurrentEffectValue(PropertiesScrollType scroll, ObjectAttributeType attribute);
float GetBuffDataValue(ObjectAttributeType attribute);
float GetSoulSacrificeAttackRatio();
float GetSoulSacrificeDefendRatio();
float GetSoulSacrificeFury();
float GetSoulSacrificeAbsorb();
float GetSoulSacrificeFireSupport();
/// Multiplies all damage that the hero's side deals.
inline float ExcuteForceBombDamageRatio() { return 1; }
void SetHpValue(int hpValue, bool fireEvent);
void SetMpValue(int mpValue, bool fireEvent);
/// Brings HP and MP back within their maxima.
void ClaimHeroHpAndMp();
/// Refills HP and MP.
void ResetHeroProperties();

}  // namespace orv::HeroValues
