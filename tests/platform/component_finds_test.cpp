#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/world.h"

namespace eng {
namespace {

// A base with two classes below it, one of them also an interface beside Component.
class Marked {
 public:
  virtual ~Marked() = default;
};
class Piece : public Component {};
class Stone : public Piece {};
class Gem : public Piece, public Marked {};
class Loose : public Component {};

template <class T>
std::vector<std::string> OwnersOf(const std::vector<T*>& found) {
  std::vector<std::string> names;
  for (T* t : found) names.push_back(dynamic_cast<Component*>(t)->object().name());
  return names;
}

using Names = std::vector<std::string>;

// Finds by type visit only the classes that match, yet keep the creation order of the
// components across every matching class, base, interface and exact class alike.
TEST(ComponentFinds, EveryMatchingClassInCreationOrder) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  GameObject* c = world.CreateObject("c");
  a->AddComponent<Stone>();
  b->AddComponent<Gem>();
  c->AddComponent<Loose>();
  c->AddComponent<Stone>();
  a->AddComponent<Gem>();  // later than every other piece

  EXPECT_EQ(OwnersOf(world.FindAllOf<Piece>()), (Names{"a", "b", "c", "a"}));
  EXPECT_EQ(OwnersOf(world.FindAllOf<Stone>()), (Names{"a", "c"}));
  EXPECT_EQ(OwnersOf(world.FindAllOf<Marked>()), (Names{"b", "a"}));
  EXPECT_EQ(OwnersOf(world.FindAllOf<Component>()), (Names{"a", "b", "c", "c", "a"}));
  EXPECT_EQ(world.FindFirstOf<Gem>()->object().name(), "b");
  EXPECT_EQ(a->GetComponents<Piece>().size(), 2u);
  EXPECT_NE(dynamic_cast<Gem*>(a->GetComponent<Marked>()), nullptr);
  EXPECT_EQ(c->GetComponent<Gem>(), nullptr);

  // Inactive and destroyed components leave the finds; the rest keep their order.
  b->SetActive(false);
  EXPECT_EQ(OwnersOf(world.FindAllOf<Piece>()), (Names{"a", "c", "a"}));
  EXPECT_EQ(OwnersOf(world.FindAllOf<Piece>(true)), (Names{"a", "b", "c", "a"}));
  world.Destroy(c);
  EXPECT_EQ(OwnersOf(world.FindAllOf<Stone>()), (Names{"a", "c"})) << "findable until the end of the frame";
  world.DestroyComponent(a->GetComponent<Gem>());
  EXPECT_EQ(OwnersOf(world.FindAllOf<Piece>()), (Names{"a", "c"})) << "a removed component is not";
  world.RunFrame(1.0 / 60);
  EXPECT_EQ(OwnersOf(world.FindAllOf<Piece>(true)), (Names{"a", "b"}));
}

// A class whose last component went away is found again when a new one comes, also in another
// world that asks the same question.
TEST(ComponentFinds, AClassSeenAgainOrInAnotherWorldIsFound) {
  World first;
  GameObject* stone = first.CreateObject("stone");
  stone->AddComponent<Stone>();
  EXPECT_EQ(first.FindAllOf<Piece>().size(), 1u);
  first.Destroy(stone);
  first.RunFrame(1.0 / 60);
  EXPECT_TRUE(first.FindAllOf<Piece>().empty());
  first.CreateObject("gem")->AddComponent<Gem>();
  EXPECT_EQ(OwnersOf(first.FindAllOf<Piece>()), (Names{"gem"}));

  World second;
  EXPECT_TRUE(second.FindAllOf<Piece>().empty());
  second.CreateObject("again")->AddComponent<Stone>();
  EXPECT_EQ(OwnersOf(second.FindAllOf<Piece>()), (Names{"again"}));
  EXPECT_EQ(OwnersOf(first.FindAllOf<Piece>()), (Names{"gem"}));
}

}  // namespace
}  // namespace eng
