/*
 * Tests how a list box binds a data source to a pool of row items: it reuses placed items, copies
 * the template under the container when the pool is short, and hides items that have no entry. The
 * ListView fixture sets up a World with a one-column grid as container, three placed items and
 * five rows that tests pick by index. RowBox records what showNewItem receives, so a test can
 * check both the visible text and which bindings counted as new.
 */
#include "framework/ui/base_box.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/ui/ui_grid.h"
#include "platform/world/world.h"

namespace {

using namespace VeltoEngine::UI;

struct Row {
  std::string text;
};

class RowItem : public BaseItem<Row> {};

class RowBox : public BaseBox<RowItem, Row> {
 public:
  std::vector<std::string> shownNew;  // the data of each showNewItem call
  // An entry of the source may be null, so an item without data is recorded under a marker text.
  void showNewItem(RowItem& item) override { shownNew.push_back(item.Data() ? item.Data()->text : "<none>"); }
};

class ListView : public ::testing::Test {
 protected:
  ListView() {
    container = world.CreateGameObject("Container");
    grid = container->AddComponent<UIGrid>();
    grid->cellSize = {10, 10};
    grid->col = 1;
    box = world.CreateGameObject("Box")->AddComponent<RowBox>();
    box->attachMent = container;
    box->templateItem = std::make_shared<plat::Template>("Row", [](plat::GameObject& root) {
      root.AddComponent<RowItem>();
    });
    // Three items placed in the scene, shown until data arrives.
    for (int i = 0; i < 3; ++i) {
      plat::GameObject* row = world.CreateGameObject("Placed" + std::to_string(i), &container->transform());
      box->Items().emplace_back(row->AddComponent<RowItem>());
    }
    for (const char* text : {"a", "b", "c", "d", "e"}) rows.push_back(std::make_shared<Row>(Row{text}));
  }
  // A negative index makes a null entry. The others share the pointers kept in rows, which lets
  // tests compare data by identity.
  std::shared_ptr<RowBox::DataList> Source(std::initializer_list<int> indices) {
    auto list = std::make_shared<RowBox::DataList>();
    for (int i : indices) list->push_back(i < 0 ? nullptr : rows[static_cast<size_t>(i)]);
    return list;
  }
  // Joins the texts of the active items, with an underscore for an item without data, so
  // Source({0, -1}) shows as "a_".
  std::string Shown() {
    std::string text;
    for (RowItem* item : box->GetItemsActive()) text += item->Data() ? item->Data()->text : "_";
    return text;
  }
  // The index is a position in the pool, not in the data source: the item at pool position 3 can
  // show entry 0.
  RowItem* Item(size_t i) { return box->Items()[i].Get(); }

  plat::World world;
  plat::GameObject* container;
  UIGrid* grid;
  RowBox* box;
  std::vector<std::shared_ptr<Row>> rows;
};

// Five rows of height 10 in one column, centred on the origin, lie at y 20, 10, 0, -10 and -20,
// which gives the last item its expected position.
TEST_F(ListView, FiveEntriesOnThreeItemsMakeTwoCopiesUnderTheContainer) {
  EXPECT_EQ(box->GetItemsActive().size(), 3u);  // placed items show until the first source
  box->SetDataSource(Source({0, 1, 2, 3, 4}));
  ASSERT_EQ(box->Items().size(), 5u);
  EXPECT_EQ(Shown(), "abcde");
  EXPECT_EQ(&Item(4)->transform().parent()->gameObject(), container);
  EXPECT_EQ(Item(4)->Index, 4);
  EXPECT_EQ(box->shownNew, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // The grid laid them out.
  EXPECT_EQ(Item(4)->transform().localPosition().y, -20);
}

TEST_F(ListView, FindExistDataKeepsItemsOnTheirEntries) {
  box->findExistData = true;
  box->SetDataSource(Source({0, 1, 2, 3, 4}));
  box->shownNew.clear();
  // Items 3 and 1 already hold these rows, so they stay bound and only take the new positions 0
  // and 1 as their Index. Nothing counts as new.
  box->SetDataSource(Source({3, 1}));
  EXPECT_TRUE(Item(3)->gameObject().activeSelf());
  EXPECT_EQ(Item(3)->Index, 0);
  EXPECT_EQ(Item(1)->Index, 1);
  EXPECT_EQ(box->GetItemsActive().size(), 2u);
  EXPECT_EQ(box->Items().size(), 5u);
  EXPECT_TRUE(box->shownNew.empty());

  // A hidden item claimed again for its old entry is shown as new, once by
  // the claiming pass and once by the binding pass.
  box->SetDataSource(Source({3, 1, 4}));
  EXPECT_EQ(Item(4)->Data(), rows[4]);
  EXPECT_EQ(box->shownNew, (std::vector<std::string>{"e", "e"}));
}

TEST_F(ListView, WithoutFindExistDataEntriesTakeTheFreeItemsInPoolOrder) {
  box->SetDataSource(Source({0, 1, 2, 3, 4}));
  // Rows are not matched to their former items here, so d moves into item 0. Item 1 gets b because
  // b is the second entry, not because it held b before.
  box->SetDataSource(Source({3, 1}));
  EXPECT_EQ(Item(0)->Data(), rows[3]);
  EXPECT_EQ(Item(1)->Data(), rows[1]);
  EXPECT_EQ(Shown(), "db");
}

TEST_F(ListView, TheCallersListShowsAtTheNextRepaintAndEmptyEntriesAreShown) {
  auto list = Source({0, -1});
  box->SetDataSource(list);
  EXPECT_EQ(Shown(), "a_");
  // The box shares this list instead of copying it, so the added row is already in its source, but
  // the items change only when repaint runs.
  list->push_back(rows[2]);
  EXPECT_EQ(Shown(), "a_");
  box->repaint();
  EXPECT_EQ(Shown(), "a_c");
  box->SetDataSource(nullptr);
  EXPECT_EQ(Shown(), "");
}

TEST_F(ListView, WithoutAttachMentTheBoxShowsWhatItHasItemsFor) {
  // Copies need a container to go under. Without one the three placed items take a, b and c, while
  // d and e stay unshown and share a single log line.
  box->attachMent = nullptr;
  plat::LogCapture log;
  box->SetDataSource(Source({0, 1, 2, 3, 4}));
  EXPECT_EQ(Shown(), "abc");
  EXPECT_EQ(log.Count("no free item and no attachMent"), 1u);
  EXPECT_EQ(Item(2)->transform().localPosition().y, 0);  // nothing repositioned
}

TEST_F(ListView, ExecuteIndexInvokesTheActionsThatExist) {
  box->SetDataSource(Source({0}));
  std::vector<std::string> calls;
  box->onDataAction->emplace_back().AddListener(*box, [&](const std::any& data) {
    calls.push_back("data " + std::any_cast<std::shared_ptr<Row>>(data)->text);
  });
  box->repaint();
  Item(0)->executeFirst();
  // No listener exists for the second action yet, so this call must pass without adding an entry
  // to calls.
  Item(0)->executeSecond();
  EXPECT_EQ(calls, (std::vector<std::string>{"data a"}));
  // The empty first entry moves the listener to position 1, the one executeSecond invokes. The
  // any_cast must name BaseItem<Row>* exactly, since std::any does not convert a derived pointer
  // to its base.
  box->onItemClick->emplace_back();
  box->onItemClick->emplace_back().AddListener(*box, [&](const std::any& item) {
    calls.push_back(std::any_cast<BaseItem<Row>*>(item) == Item(0) ? "item" : "other");
  });
  Item(0)->executeSecond();
  EXPECT_EQ(calls.back(), "item");
}

TEST(BaseItem, InitialDataIsBoundBeforeTheFirstFrame) {
  plat::World world;
  auto* item = world.CreateGameObject("Row")->AddComponent<RowItem>();
  // The field is set after AddComponent has returned, so the binding cannot come from construction
  // and has to happen during the first Step.
  item->_initData = std::make_shared<Row>(Row{"x"});
  world.Step();
  EXPECT_EQ(item->Data(), item->_initData);
}

}  // namespace
