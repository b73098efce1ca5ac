#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace orv {

class Node;

/// A text as the player sees it on the screen.
struct SeenText {
    const Node* node;
    /// The form, child window, tip, entity or floating item that it belongs to.
    const Node* owner;
    std::string text;
    /// The words' rectangle on the screen after every clip, y up.
    Rect rect;
    /// A number that rises from a blow or a kill.
    bool isBattleNumber;
    /// A label of the world's own, under the interface: a name over a head, a number of a blow, the label of what is
    /// picked up. A tip's plate may pass over it.
    bool isWorldLabel = false;
};

/// A text of one owner that lies over a text of another, or a panel that cuts through it.
struct Covering {
    SeenText below, above;
    /// The panel's text is empty, and its rectangle is the panel's.
    bool isPanel = false;

    /// Both texts with their owners and rectangles, on one line.
    std::string Describe() const;
};

/// The texts that are drawn now, back to front, with an alpha that lets them be read.
std::vector<SeenText> SeenTexts();

/// Where one owner's text lies over another's, or an opaque panel cuts through it, on the screen as it would be drawn
/// now. A text that a panel or a curtain over the whole screen hides, such as a modal form's shade, is not read;
/// floating battle numbers may lie on each other, and pass under a panel's edge. A tip's plate hides the world's
/// labels under it, wholly or in part; over a text of the interface or of a form it is a finding, as its words are.
std::vector<Covering> FindCoverings();

/// The legible texts that no scroll view or mask clips, whose words reach past the screen's edges, wholly or in part:
/// a text that the player cannot read whole, or at all. Floating battle numbers are left out.
std::vector<SeenText> TextsCutByTheScreen();
/// Such a text with its owner and rectangle, on one line.
std::string DescribeCut(const SeenText& cut);

/// A rectangle as the driver's tree gives it: "[x y w h]" from the top left corner.
std::string DescribeRect(const Rect& rect);

}  // namespace orv
