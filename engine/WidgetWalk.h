#pragma once
#include <vector>

namespace engine {

class Scene;
class Widget;

// One showing widget of the scene, met in draw order.
struct WalkedWidget {
    Widget* widget = nullptr;
    // Hidden behind something drawn later: a player neither sees it nor reaches it.
    bool covered = false;
};

// Every showing widget of the live scene in draw order, which is walk order: depth-first
// in sibling order, an object's own widgets (in component order) before its children's,
// so that a panel's own controls lie in front of its background and a later sibling in
// front of an earlier one.
//
// A widget is covered when a showing Image that takes clicks (raycastTarget), drawn after
// it, covers its whole screen rectangle, as a pointer ray stops at the first target it
// meets: a background stretched over the screen covers everything drawn before it. A
// widget only partly under such an image still shows. The rules at the edges:
// - A widget's rectangle is first cut to the reference screen, since only that part can
//   be seen or pointed at; a list row pushed past the screen's edge (hosts list every row,
//   scrolled into view or not) then lies on that edge, under a full-screen background.
// - A widget of zero width or height is a line or a point: covered when it lies inside.
// - An image of zero width or height covers nothing, having no area to stop a pointer.
// - A widget whose object has no screen rectangle is not laid out on the screen: nothing
//   covers it, and as an image it covers nothing.
// The pointers are good until the scene changes.
std::vector<WalkedWidget> WalkWidgets(Scene& scene);

}  // namespace engine
