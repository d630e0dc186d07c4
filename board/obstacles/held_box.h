#pragma once
// The boxes an obstacle holds: spawned with the level, kept inactive until the
// obstacle lets them out, and tappable from then on.
#include "board/level_data/box_info.h"

namespace plat {
class Transform;
}

namespace Qorv::Tazzle {

class BoxCoffeeBehavior;
class LevelManager;

// Takes the box of `record` from the pool "Main", inactive, under `parent`,
// turned a quarter about y, names it after the boxes placed before it, and
// adds it to the board's tappable boxes. Its
// places do not count in its colour's demand while it is held. Nothing (and
// one logged line) when the board has no template for the record's box type.
BoxCoffeeBehavior* SpawnHeldBox(LevelManager& board, const BoxInfo& record, plat::Transform& parent);

// Shows a held box on the board for the first time: its places join its
// colour's demand, as a board box's do at the level start (a box starts out
// uncovered, so its cover test alone would never count it, and the dealer
// would hold back the cups it waits for). From then on its demand follows its
// cover test alone, so an obstacle that shows the box again only activates it.
void LetOutHeldBox(BoxCoffeeBehavior& box);

}  // namespace Qorv::Tazzle
