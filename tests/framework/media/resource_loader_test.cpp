/*
 * Runs a ResourceLoader over both kinds of task, slots to be filled with a resource set and
 * callbacks that receive their task's name. Tasks are added first and run by StartLoading, which
 * finishes the whole list before it throws the first error. Adding under a known name or slot
 * replaces the earlier task, which is also how a failed one gets another chance.
 */
#include "framework/media/resource_loader.h"

#include "framework/codec/streams.h"
#include "framework/io/record_store.h"
#include "tests/framework/media/media_test.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

using ResourceLoaderTest = MediaTest;
using Slot = ResourceLoader::Slot;
using States = ResourceLoader::LoadTask::States;

TEST_F(ResourceLoaderTest, RunsEveryTaskAndRaisesTheFirstError) {
  const test::TempUserData userData;
  const test::TempAssets assets;
  const Bytes archive = test::ArchiveFile(
      {{"img.inf", Utf8Bytes("a.png")}, {"a.png", test::PlainPngFile(3, 5, 0xFF336699)}});
  assets.Add("set.dat", std::string(archive.begin(), archive.end()));
  RecordStore::Setup();
  RecordStore::SetResourceFiles({"set.dat"});

  Slot first;
  Slot loaded = std::make_shared<ResourceManager>();
  Slot kept = loaded;
  std::vector<String> jobs;
  ResourceLoader loader;
  loader.Add(first, 0, nullptr);
  loader.Add([](const String& name) { throw IOException(name + " is broken"); }, "second");
  loader.Add(kept, "unused.dat");
  loader.Add([&jobs](const String& name) { jobs.push_back(name); }, "fourth");
  EXPECT_EQ(loader.Progress(), 0);

  try {
    loader.StartLoading();
    // Reached only if StartLoading returns normally; without it a swallowed error would pass
    // unnoticed.
    ADD_FAILURE() << "the failed task went unreported";
  } catch (const IOException& error) {
    EXPECT_EQ(error.Message(), "second is broken");
  }
  ASSERT_TRUE(first);
  EXPECT_EQ(first->img[0]->Height(), 5);
  EXPECT_EQ(kept, loaded);  // a filled slot is not loaded again
  EXPECT_EQ(jobs, std::vector<String>{"fourth"});
  EXPECT_EQ(loader.Tasks()[1]->State(), States::Failure);
  // Three of four tasks are done, and the failed one does not count.
  EXPECT_EQ(loader.Progress(), 75);

  // Only the failed task runs again.
  loader.Add([&jobs](const String& name) { jobs.push_back(name); }, "second");
  loader.StartLoading();
  EXPECT_EQ(jobs, (std::vector<String>{"fourth", "second"}));
  EXPECT_EQ(loader.Progress(), 100);
}

TEST_F(ResourceLoaderTest, ATaskOfTheSameNameOrSlotTakesTheOldOnesPlace) {
  std::vector<String> runs;
  const auto job = [&runs](const char* label) {
    return [&runs, label](const String& name) { runs.push_back(name + label); };
  };
  Slot slot;
  ResourceLoader loader;
  loader.Add(job("1"), "a");
  loader.Add(slot, "first.dat");
  loader.Add(job("1"), "b");
  loader.Add(job("2"), "a");
  loader.Add(slot, "second.dat");
  ASSERT_EQ(loader.Tasks().size(), 3u);
  EXPECT_EQ(loader.Tasks()[1]->ResDirectory, "second.dat");
  // A slot filled after Add but before the start is also skipped, so "second.dat", which does not
  // exist here, is never opened.
  slot = std::make_shared<ResourceManager>();
  loader.StartLoading();
  // The second job for "a" runs in the first one's position, ahead of "b".
  EXPECT_EQ(runs, (std::vector<String>{"a2", "b1"}));

  // Nothing to do is all done.
  EXPECT_EQ(ResourceLoader().Progress(), 100);
}

}  // namespace
}  // namespace fw
