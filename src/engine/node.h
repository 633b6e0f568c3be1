// Display objects, and the handle through which the game reaches them.
#pragma once

#include "engine/geometry.h"
#include "engine/platform.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pemberlin {

class DisplayObject;

/// A handle to a display object. Copies name the same object; none of them owns it, the stage does.
/// A handle is false once its object is destroyed, or if it never had one. Using it then is harmless:
/// `node->x = 5` writes to something that nobody sees, and `node->destroy()` does nothing.
class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<DisplayObject> object) : object(std::move(object)) {}

    explicit operator bool() const { return living() != nullptr; }
    DisplayObject* operator->() const { return object ? object.get() : standIn(); }
    DisplayObject& operator*() const { return *operator->(); }

    /// Handles are equal when they name the same living object, or when both name none.
    friend bool operator==(const Node& a, const Node& b) { return a.living() == b.living(); }

private:
    const DisplayObject* living() const;
    DisplayObject* standIn() const;

    mutable std::shared_ptr<DisplayObject> object;
};

/// A picture file as the stage knows it.
struct Picture {
    std::string path;                 ///< as the game asked for it, never with "@2x"
    std::optional<PictureId> id;      ///< nothing when the file could not be loaded
    std::optional<HitMask> hitMask{}; ///< nothing: it is touched anywhere in its box
};

enum class Align { left, centre, right };

struct TextStyle {
    std::string font{};
    double size = 16;
    double width = 0;  ///< lines wrap at this width; 0: the box is as wide as the longest line
    double height = 0; ///< the text starts at the top of a box this high; 0: the box fits the lines
    Align align = Align::left;
    double lineSpacing = 0; ///< from one line to the next; 0: as the font likes it
};

/// A text, broken into lines.
struct TextBlock {
    struct Line {
        std::string text;
        Point topLeft; ///< from the top left corner of the text's box
        double width;
    };

    std::string text;
    TextStyle style;
    std::vector<Line> lines;
    double lineHeight = 0; ///< the font's own, whatever the spacing
};

/// A window through which an object is seen and touched, centred on the object's (`maskX`, `maskY`).
struct Mask {
    Size size;
    const Picture* picture = nullptr; ///< shows where the picture is opaque; without one, the whole box shows
};

/// A group, picture, rectangle or text on the stage. `Stage` makes them.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { group, image, rectangle, text };

    // Where it stands in its parent. Rotation is in degrees, clockwise; a negative scale mirrors.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;

    /// The unscaled size of anything but a group. A negative width mirrors.
    double width = 0;
    double height = 0;

    /// The point of its box that stands at (x, y), as fractions of the box. A group ignores its anchor unless
    /// `anchorChildren` is set, and then uses the bounds of all its children, hidden ones too, as they are
    /// now.
    double anchorX = 0.5;
    double anchorY = 0.5;
    bool anchorChildren = false;

    /// Multiplies down the tree. It is stored as written, and shown as if held between 0 and 1.
    double alpha = 1;

    /// Multiplies a picture's colours; the colour of a rectangle or a text. Groups do not pass it on.
    Colour tint;

    /// Added to each of a picture's colours, from 0 (none) to 1 (plain white), before the tint.
    double brightness = 0;

    /// Takes touches even at alpha 0.
    bool isHitTestable = false;

    /// Where masks are nested, only the innermost one is drawn.
    std::optional<Mask> mask;
    double maskX = 0;
    double maskY = 0;

    Point position() const { return {x, y}; }
    void moveTo(Point place);
    void setScale(double both) { xScale = yScale = both; }
    void setAnchor(double acrossBox, double downBox);

    /// Tints this object and everything in it.
    void tintAll(Colour colour);

    Kind kind() const { return objectKind; }

    /// Null unless this is an image.
    const Picture* picture() const { return shownPicture; }

    /// Null unless this is a text. `Stage::setText` changes it.
    const TextBlock* textBlock() const { return block.get(); }

    // The tree.

    Node parent() const;

    /// Back to front. Copy the list before a loop that destroys or restacks its members.
    const std::vector<Node>& children() const { return childNodes; }

    /// Moves `child` into this group, on top. It keeps its x and y, which now count from this group.
    /// A child put into a group that is gone is destroyed too, as it would have been a moment earlier.
    void insert(const Node& child);

    void toFront();
    void toBack();

    /// Destroys the object and all in it, last child first. Their tweens and touch listeners end with them.
    void destroy();
    void destroyChildren();

    // Coordinates. An object's own coordinates count from the centre of its box; a group's are those in which
    // its children stand.

    /// Its box in its own coordinates: for a group, the box round all its children.
    Box localBounds() const;

    /// The upright box round the object as it appears on the stage.
    Box contentBounds() const;
    double contentWidth() const { return contentBounds().width(); }
    double contentHeight() const { return contentBounds().height(); }

    /// Where the point (x, y) of its parent lies on the stage.
    Point contentPosition() const;

    Point localToContent(Point local) const { return toStage().apply(local); }
    Point contentToLocal(Point onStage) const { return toStage().inverse().apply(onStage); }

    Transform toParent() const;
    Transform toStage() const;

private:
    friend class Node;
    friend class Stage;

    /// Nothing for a group with nothing in it, which must not stretch its parent's bounds.
    std::optional<Box> occupiedBox() const;
    bool isWithin(const DisplayObject& group) const;
    std::vector<Node>::iterator placeInParent();
    void leaveParent();

    bool alive = false;
    Kind objectKind = Kind::group;
    DisplayObject* parentObject = nullptr;
    std::vector<Node> childNodes;
    const Picture* shownPicture = nullptr;
    std::unique_ptr<TextBlock> block;
};

inline const DisplayObject* Node::living() const {
    return object && object->alive ? object.get() : nullptr;
}

/// A handle that takes its object off the stage when it is itself destroyed or given another object. Hold
/// whatever stands on the stage outside your own groups in one of these, and nothing can be left behind.
class OwnedNode : public Node {
public:
    OwnedNode() = default;
    explicit OwnedNode(Node node) : Node(std::move(node)) {}
    OwnedNode(OwnedNode&& other) noexcept = default;
    OwnedNode& operator=(OwnedNode&& other) noexcept;
    OwnedNode& operator=(Node node);
    ~OwnedNode() { reset(); }

    OwnedNode(const OwnedNode&) = delete;
    OwnedNode& operator=(const OwnedNode&) = delete;

    /// Destroys the object now.
    void reset();
};

} // namespace pemberlin
