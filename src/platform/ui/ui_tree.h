#pragma once

namespace eng {

class Canvas;
class GameObject;

// The topmost canvas on the object or above it; nullptr when the object is in no UI tree.
const Canvas* RootCanvasOf(const GameObject& object);

// The sorting order the object is drawn and hit with: that of the nearest canvas above it
// (or on it) with override sorting, else its root canvas's.
int SortingOrderOf(const GameObject& object);

// Draw and hit order among elements of equal sorting order; a larger value is on top. Root
// canvases follow their creation, and inside one tree the order is the tree's pre-order
// (parents below children, earlier siblings below later ones).
long long TreeSequenceOf(const GameObject& object);

}  // namespace eng
