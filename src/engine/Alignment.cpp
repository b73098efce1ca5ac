/*
 * Turns text into an alignment, trying the nine names first and then two numbers.
 */
#include "engine/Alignment.h"

#include "engine/Xml.h"

namespace orv {

void ParseValue(std::string_view text, Alignment& value) {
    static const std::map<std::string_view, Vec2> Named{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    if (const Vec2* named = Find(Named, text)) {
        value = {*named};
    } else {
        // The cast picks the overload for Vec2; without it this function would call itself without
        // end.
        ParseValue(text, static_cast<Vec2&>(value));
    }
}

}  // namespace orv
