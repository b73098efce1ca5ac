/*
 * Keeps a set of names inside one settings text, parsed afresh on each call, so nothing is cached
 * here and a change made to the setting elsewhere shows at the next call.
 */
#include "shell/storage/LabelList.h"

#include "common/MyGameEntry.h"
#include "engine/Containers.h"
#include "framework/SettingComponent.h"

namespace orv {

std::vector<std::string> LabelList::All() const {
    const std::string text = MyGameEntry::Setting->GetString(SettingKey);
    std::vector<std::string> labels;
    for (const std::string_view label : Split(text, '\t')) {
        // The fenced text "\tA\tB\t" splits into an empty piece, A, B and another empty piece;
        // only A and B are kept.
        if (!label.empty()) labels.emplace_back(label);
    }
    return labels;
}

bool LabelList::Has(std::string_view label) const { return Contains(All(), label); }

bool LabelList::Add(std::string_view label) const {
    std::vector<std::string> labels = All();
    if (!IsValid(label) || Contains(labels, label)) return false;
    labels.emplace_back(label);
    MyGameEntry::Setting->SetString(SettingKey, Format(Fenced ? "\t{0}\t" : "{0}", Join(labels, "\t")));
    return true;
}

}  // namespace orv
