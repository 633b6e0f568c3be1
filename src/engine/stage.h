// The stage: makes display objects, and says what is to be drawn and what lies under a finger.
#pragma once

#include "engine/node.h"
#include "engine/viewport.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pemberlin {

/// One picture, rectangle or text as it appears now. Valid until the stage next changes.
struct DrawItem {
    const DisplayObject* object = nullptr;
    Transform toStage; ///< from the object's own coordinates, whose origin is the centre of its box
    double alpha = 1;  ///< its own times its parents'
    const Mask* mask = nullptr;
    Transform maskToStage; ///< from the mask's coordinates, whose origin is its centre
};

/// A new object lies on top of the stage until it is put into a group. The makers that take a group put it
/// there at once.
class Stage {
public:
    Stage(Graphics& graphics, const Viewport& viewport);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Node newGroup();
    Node newGroup(const Node& group);

    /// An image whose file cannot be loaded is an object like any other, but draws nothing.
    Node newImage(std::string_view path, Size size, Point at = {});
    Node newImage(const Node& group, std::string_view path, Size size, Point at = {});
    Node newImage(const Node& group, const Picture& picture, Size size, Point at = {});

    Node newRect(Size size, Point at = {});
    Node newRect(const Node& group, Size size, Point at = {});

    Node newText(const Node& group, std::string_view text, TextStyle style, Point at = {});
    void setText(const Node& node, std::string_view text);

    /// The picture of a file, loaded at its first use. The reference lasts as long as the stage.
    const Picture& picture(std::string_view path, Folder folder = Folder::resources);

    /// Asks the host again where each loaded picture shows, for a host that learns it only after it has
    /// loaded some of them.
    void reviewHitMasks();

    /// The group that holds everything.
    const Node& root() const { return rootGroup; }
    const Viewport& viewport() const { return view; }

    /// Fills `items` with all whose alpha on the stage is above 0, back to front.
    void drawList(std::vector<DrawItem>& items) const;

    /// The objects that a touch at `point` reaches, front to back. A group follows the first of its children
    /// that is hit. A picture is reached where it shows; an invisible touch area, a rectangle and a text
    /// anywhere in their box.
    std::vector<Node> objectsAt(Point point) const;

    /// Whether a touch at `point` lands on something that is seen in front of the object there, leaving out
    /// what lies within `besides`. Invisible touch areas hide nothing.
    bool isCoveredAt(const Node& node, Point point, std::span<const Node> besides = {}) const;

    int objectCount() const;

private:
    static Node newObject(const Node& group, DisplayObject::Kind kind, Size size, Point at);

    Graphics& graphics;
    Viewport view;
    std::array<std::map<std::string, Picture, std::less<>>, 2> picturesByFolder;
    Node rootGroup;
};

} // namespace pemberlin
