/*
 * Draws an index at random, with the given values as chances. The values are sorted and summed up
 * into boundaries from 0 to 1, a number is drawn over that range, and the first boundary not below
 * it gives the index.
 */
#include "shell/RandomNumberBase.h"

#include <numeric>

#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace orv {
namespace {

std::optional<RandomValue> SortedSections(std::vector<float>& values) {
    const bool positive = std::ranges::all_of(values, [](float value) { return value > 0; });
    // The sum is compared exactly: 0.5, 0.25 and 0.25 pass, while 0.5 and 0.25 do not. An empty
    // list sums to 0 and is turned down here too.
    if (!positive || std::accumulate(values.begin(), values.end(), 0.f) != 1) return std::nullopt;
    // Reorders the caller's own list, so a drawn index refers to the sorted order.
    RandomNumberBase::SeqencFromSmallToBig(values);
    return RandomValue::FromLengths(values);
}

bool CheckList(const std::vector<float>* values) {
    if (values && !values->empty()) return true;
    EngineLog::Error(values ? "the list values is empty !" : "the list values is null !");
    return false;
}

}  // namespace

RandomValue RandomValue::FromLengths(std::span<const float> lengths) {
    if (lengths.empty()) return {};
    std::vector<float> boundaries{0};
    // Lengths 0.25, 0.25 and 0.5 become the boundaries 0, 0.25, 0.5 and 1, one more than there are
    // lengths.
    std::partial_sum(lengths.begin(), lengths.end(), std::back_inserter(boundaries));
    // A single length of 0.3 gives 0, 0.3 and 1, so the rest of the range forms a second section.
    if (lengths.size() == 1) boundaries.push_back(1);
    return {boundaries};
}

std::vector<RandomRangeData<float>> RandomValue::Data() const {
    std::vector<RandomRangeData<float>> sections;
    // Starts at 1 to pair each boundary with the one before it; fewer than two boundaries give no
    // sections.
    for (int i = 1; i < Count(ValueList); ++i) sections.push_back({ValueList[i - 1], ValueList[i]});
    return sections;
}

// The first boundary is 0, which only a draw of 0 does not exceed.
std::optional<int> RandomValue::GetSectionRandomIndex() const {
    return RandomTool::GetRandomIndexByInterval(ValueList);
}

std::optional<int> RandomNumberBase::GetRandomFromList(std::vector<float>& values) {
    const auto sections = SortedSections(values);
    return sections ? sections->GetSectionRandomIndex() : std::nullopt;
}

std::optional<int> RandomNumberBase::RegisterRandomValueCalculator(const std::string& name,
                                                                   std::vector<float>& values) {
    const auto sections = SortedSections(values);
    // A list that is turned down registers nothing.
    if (!sections) return std::nullopt;
    RandomDict.emplace(name, *sections);
    return sections->GetSectionRandomIndex();
}

void RandomNumberBase::SortListFromSmallToBig(std::vector<float>* values) {
    if (CheckList(values)) SeqencFromSmallToBig(*values);
}

void RandomNumberBase::SortListFromBigToSmart(std::vector<float>* values) {
    if (CheckList(values)) SeqencFromBigToSmall(*values);
}

// The bounds must ascend, since the search stops at the first that fits and the last one limits
// the draw.
std::optional<int> RandomTool::GetRandomIndexByInterval(std::span<const float> bounds) {
    if (bounds.empty()) return std::nullopt;
    const float draw = Random::Range(0.f, bounds.back());
    for (int i = 0; i < Count(bounds); ++i) {
        // With 0, 0.25, 0.5 and 1, a draw of 0.3 gives 2 and one of 0.6 gives 3. Sections thus
        // count from 1 when the first bound is 0.
        if (draw <= bounds[i]) return i;
    }
    return std::nullopt;
}

}  // namespace orv
