// What the fishing job catches. Its arrows, suit and boat are bought and spent through requests.
#pragma once

namespace orv::Fishing {

/// Puts one fish of that row of the fish table into the bag, when the bag has room (a tip says when not). Answers
/// whether it did; false, with nothing given, for a row that is no fish.
bool Catch(int fishID);

}  // namespace orv::Fishing
