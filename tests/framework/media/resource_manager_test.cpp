/*
 * Loads resource sets from small archives built in memory or shipped as a temporary record file,
 * and checks what arrives in their img and seb arrays. The list files inside an archive (img.inf,
 * seb.inf) name the entries, their index and their options, and Load turns each line into an image
 * or sprite animation. Further tests cover how the work is cut into slices on the UI thread, how
 * images are released and reloaded, and when pictures share a page. TextTable, whose state is
 * static, has a fixture of its own at the end.
 */
#include "framework/media/resource_manager.h"

#include <filesystem>

#include "framework/base/scope_exit.h"
#include "framework/codec/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/resource_list.h"
#include "framework/media/text_table.h"
#include "framework/media/texture.h"
#include "platform/gpu/page_area.h"
#include "tests/framework/media/media_test.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

using ResourceManagerTest = MediaTest;
using test::ArchiveFile;

// Encoded once and shared by the tests. Width and height differ, so a mix-up of the two shows.
const Bytes& Picture() {
  static const Bytes picture = test::PlainPngFile(3, 5, 0xFF336699);
  return picture;
}

TEST_F(ResourceManagerTest, LinesTakeTheirOwnIndexOrTheNextFreeOne) {
  const IndexedList list({"a", "", "5\tlost", "c", "5\t b \tignored"});
  // "5\tlost" names index 5, yet "c" still takes 2, the next free one. The later line for 5 wins;
  // its text is trimmed and ends at the second tab.
  EXPECT_EQ(list.entries, (Array<String>{"a", "", "c", "", "", "b"}));
  EXPECT_THROW(IndexedList({"-2\ta"}), IndexOutOfRangeException);
  // "own1" gives way to the pack's entry for index 1, and the empty line disappears.
  EXPECT_EQ(MergeListLines({"1\tpack"}, {"own0", "own1", "", "own2"}),
            (Array<String>{"1\tpack", "own0", "own2"}));
}

TEST_F(ResourceManagerTest, AppliesOptionsAndCountsProgress) {
  ResourceManager set;
  set.Load(ArchiveFile({{"img.inf", Utf8Bytes("a.png,BIN,q-2,e480x320,a3\r\na.png,@,24x16")},
                        {"seb.inf", Utf8Bytes("a.seb,u\na.seb")},
                        {"fig.inf", Utf8Bytes("unused")},
                        {"a.png", Picture()},
                        {"a.seb", test::SebFile(1, {{{.x = 2, .w = 2, .h = 2}}})}}));
  EXPECT_EQ(set.GetProgLevel(), 80);
  // The list keeps the whole line with its options, not just the file name.
  EXPECT_EQ(set.list_[ResourceManager::RES_IMAGE][0], "a.png,BIN,q-2,e480x320,a3");
  EXPECT_TRUE(set.img[0]->useBin_);
  EXPECT_EQ(set.img[0]->renderQueue_, -2);
  // The size after "e" is not the standard size; only the bare "24x16" of the second line sets
  // that.
  EXPECT_EQ(set.img[0]->standardWidth_, 0);
  EXPECT_EQ(set.img[1]->standardHeight_, 16);
  EXPECT_TRUE(Deref(set.img[1]->atlasRegion_).Valid);
  // The option "u" mirrors the sprite: x 2 and width 2 give -(2 + 2) = -4. The second entry loads
  // the same file without it and stays at 2.
  EXPECT_EQ(set.seb[0]->GetBRect(0).X, -4);
  EXPECT_EQ(set.seb[1]->GetBRect(0).X, 2);
  // The animation takes its pixels from the set's own images, here the colour of a.png.
  EXPECT_EQ(set.seb[1]->GetPixel(0, 0, 0, 0), static_cast<int>(0xFF336699));
}

TEST_F(ResourceManagerTest, ABadFileLeavesAGapButABadOptionEndsTheLoad) {
  ResourceManager set;
  set.Load(ArchiveFile({{"img.inf", Utf8Bytes("missing.png\na.png")},
                        {"seb.inf", Utf8Bytes("a.png")},
                        {"a.png", Picture()}}));
  EXPECT_TRUE(!set.img[0] && set.img[1] && !set.seb[0]);
  // One error for the missing picture and one for the PNG listed as an animation. Taking them also
  // empties the list, which the fixture requires to be empty at tear-down.
  EXPECT_EQ(TakeSwallowedErrors().size(), 2u);

  // A malformed option is not swallowed like a bad file: it leaves Load as an exception.
  EXPECT_THROW(ResourceManager().Load(ArchiveFile({{"img.inf", Utf8Bytes("a.png,xyz")}})),
               FormatException);
  EXPECT_THROW(ResourceManager().Load(ArchiveFile({{"seb.inf", Utf8Bytes("a.seb,")}})), Exception);
}

TEST_F(ResourceManagerTest, DeferredEntriesComeFromASecondArchive) {
  ResourceManager set;
  set.Load(ArchiveFile({{"img.inf", Utf8Bytes("../other/x.png\na.png")}, {"a.png", Picture()}}));
  const ImagePtr first = set.img[1];
  // The "../" entry is left empty by the first archive without an error. The second Load fills it
  // by its bare file name and leaves the image already loaded alone.
  EXPECT_FALSE(set.img[0]);
  set.Load(ArchiveFile({{"x.png", Picture()}}));
  EXPECT_EQ(Deref(set.img[0]).GetName(), "x.png");
  EXPECT_EQ(set.img[1], first);

  set.Dispose();
  // Dispose also disposes images that someone else still holds; a shared pointer keeps the object,
  // not its content.
  EXPECT_TRUE(first->IsDisposed());
  EXPECT_TRUE(ResourceManager::All().empty());
}

TEST_F(ResourceManagerTest, LoadingYieldsTheUiThreadWhenASliceIsSpent) {
  int slices = 0;
  Hooks::Get().RunOnUiThread = [&](const std::function<void()>& task, bool) {
    ++slices;
    task();
  };
  // The fixture's tear-down still goes to the UI thread, after `slices` is gone.
  const ScopeExit forgetTheCounter([] { Hooks::Reset(); });
  std::vector<int> sliceOfIndex;
  ResourceManager::StartAsyncTask(150, [&](int index) {
    sliceOfIndex.push_back(slices);
    clock_.Advance(100);
    return index < 4;
  });
  // Each step takes 100 of the 150 a slice may last. After index 0 the slice has time left, after
  // index 1 it has used 200, so index 2 opens the next one. Index 4 returns false, which ends the
  // task.
  EXPECT_EQ(sliceOfIndex, (std::vector{1, 1, 2, 2, 3}));
}

// A loading thread waits for each trip to the UI thread until that thread's next frame: a new set
// makes the trip only for the slices that load its entries, and a disposed set none at all.
TEST_F(ResourceManagerTest, ANewSetGoesToTheUiThreadOnlyToLoadItsEntries) {
  int trips = 0;
  bool onUiThread = false;
  // The task runs at once on the calling thread. Calls made from within a task are not counted, as
  // they need no further trip.
  Hooks::Get().RunOnUiThread = [&](const std::function<void()>& task, bool) {
    const bool nested = std::exchange(onUiThread, true);
    const ScopeExit back([&] { onUiThread = nested; });
    if (!nested) ++trips;
    task();
  };
  ResourceManager set;
  set.Load(ArchiveFile({{"img.inf", Utf8Bytes("a.png\n3\ta.png")}, {"a.png", Picture()}}));
  EXPECT_EQ(trips, 1);
  // The explicit index 3 stretches the array to four, with gaps at 1 and 2.
  EXPECT_EQ(set.img.Length(), 4);
  EXPECT_TRUE(set.img[0] && set.img[3]);

  set.Dispose();
  EXPECT_GT(trips, 1);
  EXPECT_TRUE(set.img.IsEmpty() && set.list_[ResourceManager::RES_IMAGE].IsEmpty());
  const int tripsOfLoadedSet = trips;
  set.Dispose();
  EXPECT_EQ(trips, tripsOfLoadedSet);
  EXPECT_TRUE(ResourceManager::All().empty());
}

TEST_F(ResourceManagerTest, RecordImagesKnowTheirSizeAndReloadWithoutReadingTheArchiveAgain) {
  const test::TempUserData userData;
  const test::TempAssets assets;
  const Bytes archive =
      ArchiveFile({{"img.inf", Utf8Bytes("a.png\nmissing.png")}, {"a.png", Picture()}});
  assets.Add("set.dat", std::string(archive.begin(), archive.end()));
  RecordStore::Setup();
  RecordStore::SetResourceFiles({"set.dat"});
  ResourceManager set;
  set.Load(RecordStore::kResourceStore, 0);
  // With the file gone, everything below has to come from what Load kept in memory.
  std::filesystem::remove(assets.Path() + "/Data/set.dat");

  EXPECT_EQ(set.img[0]->Height(), 5);
  // The height is known although no pixels have been decoded; they appear with UseAllImages and go
  // with UnuseAllImages.
  EXPECT_FALSE(set.img[0]->GetImage());
  // The entry whose file is missing still gets an image, which reports a height of 240.
  EXPECT_EQ(set.img[1]->Height(), 240);
  for (int round = 0; round < 2; ++round) {
    set.UseAllImages();
    EXPECT_TRUE(set.img[0]->GetImage());
    set.UnuseAllImages();
    EXPECT_FALSE(set.img[0]->GetImage());
    // Closes the open archive between the rounds, so the second reload cannot lean on it.
    ResourceManager::CloseJarCache();
  }

  // Held weakly, so that the check after Dispose tells whether anyone still owns the open archive.
  const std::weak_ptr<JarInflater> open =
      ResourceManager::OpenJarCache(RecordStore::kResourceStore, 0);
  set.Dispose();
  EXPECT_TRUE(open.expired());
}

// Only the set that is told to share pages places its pictures there, and only those loaded after.
TEST_F(ResourceManagerTest, ASetThatSharesPagesPlacesItsPicturesOnOnePage) {
  const test::TempUserData userData;
  const test::TempAssets assets;
  const Bytes archive = ArchiveFile(
      {{"img.inf", Utf8Bytes("a.png\nb.png")}, {"a.png", Picture()}, {"b.png", Picture()}});
  assets.Add("set.dat", std::string(archive.begin(), archive.end()));
  RecordStore::Setup();
  RecordStore::SetResourceFiles({"set.dat"});
  // Use comes first because a record image has no texture before it. The cast yields null for a
  // picture with a texture of its own, so null means "not on a shared page".
  const auto pageOf = [](const ImagePtr& image) -> const platform::Texture* {
    image->Use();
    const auto* area = dynamic_cast<const platform::PageArea*>(image->GetImage()->Gpu().get());
    return area ? area->Page().get() : nullptr;
  };

  ResourceManager crowd;
  // The switch has to come before Load, since it affects only pictures loaded afterwards.
  crowd.SetPicturesSharePages(true).Load(RecordStore::kResourceStore, 0);
  ResourceManager own;
  own.Load(RecordStore::kResourceStore, 0);
  ASSERT_TRUE(pageOf(crowd.img[0]));
  EXPECT_EQ(pageOf(crowd.img[1]), pageOf(crowd.img[0]));
  EXPECT_FALSE(pageOf(own.img[0]));
  crowd.Dispose();
  own.Dispose();
}

// The table belongs to the process: each test starts with no registered texts and no tag, as the
// program does, and leaves it so for the next (itself too, when tests are repeated).
class TextTableTest : public testing::Test {
 protected:
  TextTableTest() { ForgetRegisteredTexts(); }
  ~TextTableTest() override { ForgetRegisteredTexts(); }

  static void ForgetRegisteredTexts() {
    // A save of zero bytes reads as one without texts and so empties the table. The tag is not
    // part of that and is reset separately.
    ByteArrayInputStream saveWithoutTexts{Bytes()};
    TextTable::Deserialize(saveWithoutTexts);
    TextTable::SetTag("");
  }
};

TEST_F(TextTableTest, ReadsTheSystemTableAndKeepsUserIdsAcrossASave) {
  JarInflater jar(
      ArchiveFile({{"strtbl.txt", Utf8Bytes("3\ta\tx\\ny\tz\nbad\tb\tc\n2\tshort\n")}}));
  TextTable::Load(jar);
  // The text is all that follows the second tab, further tabs included, and a written "\n" becomes
  // a line break. The rows with a non-numeric id or a missing third column are skipped.
  EXPECT_EQ(TextTable::Get(3), "x\ny\tz");
  for (const int id : {-5, 2, 4, TextTable::USERHEAD}) EXPECT_TRUE(TextTable::Get(id).IsNull());

  TextTable::SetTag("old");
  const int cleared = TextTable::Regist("text");
  EXPECT_EQ(TextTable::Regist("text"), cleared);
  TextTable::SetTag("new");
  // The same text under another tag gets an id of its own, so clearing "old" leaves this one
  // valid.
  const int kept = TextTable::Regist("text");
  TextTable::SetTag("old");
  TextTable::Clear();
  ByteArrayOutputStream saved;
  TextTable::Serialize(saved);
  // Registered after the save, so Deserialize must drop it. The id that Clear released is then
  // free again and goes to "other".
  TextTable::Regist("unsaved");
  ByteArrayInputStream loaded(saved.ToByteArray());
  TextTable::Deserialize(loaded);
  EXPECT_EQ(TextTable::Get(kept), "text");
  EXPECT_EQ(TextTable::Regist("other"), cleared);
}

}  // namespace
}  // namespace fw
