/*
 * Five subcommands that edit layout templates through one shared path of open, edit and save. Each
 * Add function binds its options to a struct held by a shared pointer; after parsing, the callback
 * passes that struct's target to RunOnLayout with a lambda that adds the layout component to the
 * node, sets its fields and runs its method. RunOnLayout saves only after the lambda has returned,
 * so an edit that throws skips the save. The tool's shared options must be declared and parsed
 * before a callback runs.
 */
#include "tools/cli/layout_commands.h"

#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board/elements/box_coffee_behavior.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/scene_graph.h"
#include "platform/world/world.h"
#include "tools/cli/tool_options.h"
#include "tools/editing/layout_document.h"
#include "tools/layout/box_placement.h"
#include "tools/layout/grid_layout_3d.h"
#include "tools/layout/packer_behavior.h"
#include "tools/layout/packing_test.h"
#include "tools/snapping/box_raycast_snap.h"

namespace tazzle::tools {
namespace {

// What every layout command takes: the template and the object it acts on.
struct Target {
  std::string layout;
  // A path such as "Layer1/Box3", or "." for the root.
  std::string node;
};

// Both options are positional, so their order here is their order on the command line: layout,
// then node. They are bound to `target` by reference, which therefore has to live until parsing is
// over.
void AddTarget(CLI::App& command, Target& target, std::string nodeHelp) {
  command.add_option("layout", target.layout, "Layout template, relative to the layouts folder (old/level_01.json)")
      ->required();
  command.add_option("node", target.node, std::move(nodeHelp))->required();
}

// Opens the template, runs `edit` on the target object and writes the
// template back; reports what moved on stdout.
void RunOnLayout(const Target& target, const std::string& commandName,
                 const std::function<void(plat::GameObject&)>& edit) {
  const ToolOptions& options = SharedToolOptions();
  // Made before the template is opened and, being declared earlier, destroyed after the document.
  auto world = MakeToolWorld(options);
  std::vector<std::string> errors;
  auto document = LayoutDocument::Open(options.levelDataDir, target.layout, errors);
  if (!document) {
    std::string message = commandName + ": cannot open " + target.layout;
    for (const std::string& error : errors) message += "\n  " + error;
    // Code 2 stands for a template that cannot be opened or a node that is not found; a failed
    // write below ends with the default code 1. Fail throws, so past this block the document is
    // there.
    Fail(message, 2);
  }
  // The root is asked for with an empty path, which is awkward to type in a shell, so "." is
  // translated to it.
  plat::GameObject* object = document->Find(target.node == "." ? "" : target.node);
  if (!object) Fail(commandName + ": " + target.layout + " has no object " + target.node, 2);
  edit(*object);
  // The count is taken before the save but printed only once the save has succeeded.
  const int changed = document->ChangedObjects();
  if (!document->Save()) Fail(commandName + ": could not write " + document->path().string());
  std::cout << commandName << ": " << target.layout << ": " << changed << " objects moved" << std::endl;
}

// The boxes directly below `object`, in child order.
std::vector<plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior>> ChildBoxes(plat::GameObject& object) {
  std::vector<plat::Ref<Qorv::Tazzle::BoxCoffeeBehavior>> boxes;
  for (plat::Transform* child : object.transform().children()) {
    // Children without the behavior are skipped, so the list may be shorter than the child list,
    // or empty.
    if (auto* box = child->gameObject().GetComponent<Qorv::Tazzle::BoxCoffeeBehavior>()) boxes.emplace_back(box);
  }
  return boxes;
}

void AddPack(CLI::App& app) {
  auto* command = app.add_subcommand("pack", "Pack the child boxes of a node into a rectangle centred on it");
  struct Args {
    Target target;
    // The zeros never reach the packer: both options are required, and PositiveNumber refuses 0
    // and below.
    float width = 0;
    float height = 0;
  };
  auto args = std::make_shared<Args>();
  AddTarget(*command, args->target, "Node whose children are packed (\"Layer1\"; \".\" for the root)");
  command->add_option("--width", args->width, "Width of the rectangle (x)")->required()->check(CLI::PositiveNumber);
  command->add_option("--height", args->height, "Depth of the rectangle (z)")->required()->check(CLI::PositiveNumber);
  command->callback([args] {
    // This lambda can capture by reference because RunOnLayout calls it before returning. The
    // outer one has to copy the shared pointer, as it runs after AddPack has returned.
    RunOnLayout(args->target, "pack", [&](plat::GameObject& node) {
      auto* packer = node.AddComponent<Qorv::Tazzle::PackerBehavior>();
      packer->width = args->width;
      packer->height = args->height;
      packer->Resort();
    });
  });
}

void AddPackTest(CLI::App& app) {
  auto* command = app.add_subcommand(
      "pack-test", "Pack footprints of a node's child boxes into a bin and move a box of each type onto its place");
  struct Args {
    Target target;
    // An array option takes as many values as the array has elements, so "--size 12 8" fills both
    // and a single number is refused.
    std::array<int, 2> size{10, 10};
    std::array<float, 3> offset{0, 0, 0};
  };
  auto args = std::make_shared<Args>();
  AddTarget(*command, args->target, "Node whose child boxes are placed (\"Layer1\")");
  command->add_option("--size", args->size, "Bin size in hundreds of packing units (X Y)")->capture_default_str();
  command->add_option("--offset", args->offset, "Added to every placed box's world position (X Y Z)")
      ->capture_default_str();
  command->callback([args] {
    RunOnLayout(args->target, "pack-test", [&](plat::GameObject& node) {
      auto* test = node.AddComponent<Qorv::Tazzle::PackingTest>();
      test->size = {args->size[0], args->size[1]};
      test->offset = {args->offset[0], args->offset[1], args->offset[2]};
      // The boxes are collected and handed over before Test runs; deeper descendants of the node
      // are not among them.
      test->boxes = ChildBoxes(node);
      test->Test();
    });
  });
}

void AddRing(CLI::App& app) {
  auto* command = app.add_subcommand("ring", "Lay a node's child boxes end to end around a rectangle's border");
  struct Args {
    Target target;
    int width = 10;
    int height = 5;
    std::array<float, 2> start{0, 0};
  };
  auto args = std::make_shared<Args>();
  AddTarget(*command, args->target, "Node whose child boxes make the ring (\"Layer1\")");
  command->add_option("--width", args->width, "Bottom side, in box-length units")->capture_default_str();
  command->add_option("--height", args->height, "Height, in box-length units")->capture_default_str();
  command->add_option("--start", args->start, "Start corner (X Z)")->capture_default_str();
  command->callback([args] {
    RunOnLayout(args->target, "ring", [&](plat::GameObject& node) {
      auto* ring = node.AddComponent<BoxPlacement>();
      ring->rectangleWidth = args->width;
      ring->rectangleHeight = args->height;
      // The two values are X and Z, and Y is fixed at 0: "--start 3 4" gives (3, 0, 4).
      ring->startPos = {args->start[0], 0, args->start[1]};
      ring->boxSizes = ChildBoxes(node);
      ring->PlaceBoxes();
    });
  });
}

void AddGrid(CLI::App& app) {
  auto* command = app.add_subcommand("grid", "Lay a node's children on a centred grid");
  struct Args {
    Target target;
    // Zero marks an omitted option. PositiveNumber keeps it from being typed, so the two cases
    // cannot be confused.
    int columns = 0;
    float spacingX = 2;
    float spacingZ = 2;
  };
  auto args = std::make_shared<Args>();
  AddTarget(*command, args->target, "Node whose children are laid out (\"Layer1\")");
  command->add_option("--columns", args->columns, "Columns (default: the square root of the count, rounded up)")
      ->check(CLI::PositiveNumber);
  command->add_option("--spacing-x", args->spacingX, "Distance between columns")->capture_default_str();
  command->add_option("--spacing-z", args->spacingZ, "Distance between rows")->capture_default_str();
  command->callback([args] {
    RunOnLayout(args->target, "grid", [&](plat::GameObject& node) {
      auto* grid = node.AddComponent<GridLayout3D>();
      // With "--columns 4" the automatic choice is off and 4 is used; without the option it is on
      // and the component's own column value is left untouched.
      grid->autoColumns = args->columns == 0;
      if (args->columns > 0) grid->columns = args->columns;
      grid->spacingX = args->spacingX;
      grid->spacingZ = args->spacingZ;
      grid->Resort();
    });
  });
}

void AddSnap(CLI::App& app) {
  auto* command = app.add_subcommand("snap", "Push a box flush against its nearest neighbour in one direction");
  struct Args {
    Target target;
    std::string direction;
    float maxDistance = 10;
  };
  auto args = std::make_shared<Args>();
  AddTarget(*command, args->target, "The box to move (\"Layer1/Box3\")");
  // Each direction word leads to the member function that the callback calls on the new component.
  // The map is static, so the callback can use it without capturing it. Its keys and the IsMember
  // list below have to agree: a word accepted there but absent here would make `at` throw
  // std::out_of_range.
  static const std::map<std::string, void (BoxRaycastSnap::*)()> kDirections{
      {"right", &BoxRaycastSnap::SnapRight}, {"left", &BoxRaycastSnap::SnapLeft},
      {"up", &BoxRaycastSnap::SnapUp},       {"down", &BoxRaycastSnap::SnapDown},
      {"forward", &BoxRaycastSnap::SnapForward}, {"back", &BoxRaycastSnap::SnapBack}};
  command->add_option("direction", args->direction, "right, left, up, down, forward (+z) or back (-z)")
      ->required()
      ->check(CLI::IsMember({"right", "left", "up", "down", "forward", "back"}));
  command->add_option("--max-distance", args->maxDistance, "Length of every snap ray")->capture_default_str();
  command->callback([args] {
    RunOnLayout(args->target, "snap", [&](plat::GameObject& box) {
      auto* snap = box.AddComponent<BoxRaycastSnap>();
      // The snap functions take no arguments, so the distance and the layers have to be set on the
      // component before the call.
      snap->maxDistance = args->maxDistance;
      // The template holds nothing but its own pieces: every layer counts.
      snap->raycastLayer = plat::LayerMask::Everything();
      (snap->*kDirections.at(args->direction))();
    });
  });
}

}  // namespace

// Registers the five subcommands on `app`; their callbacks run later, when the app parses a
// command line that names them.
void AddLayoutCommands(CLI::App& app) {
  AddPack(app);
  AddPackTest(app);
  AddRing(app);
  AddGrid(app);
  AddSnap(app);
}

}  // namespace tazzle::tools
