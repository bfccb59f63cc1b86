// What the content build writes, read by the game's own readers.

#include "framework/codec/encrypter.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "platform/files/files.h"
#include "res/record_key.h"
#include "tests/framework/media/media_test.h"

namespace fw {
namespace {

using ShippedContentTest = MediaTest;

// Turns the key's 32-bit words into bytes, lowest first (0x11223344 becomes 44 33 22 11), and
// decodes the file in place with them.
Bytes Unscrambled(std::vector<uint8_t> file) {
  std::vector<uint8_t> key;
  for (const uint32_t word : game::kDefaultRecordKey) {
    for (const int shift : {0, 8, 16, 24}) key.push_back(word >> shift & 0xFF);
  }
  Bytes archive(std::move(file));
  Encrypter::Decode(archive, Bytes(key));
  return archive;
}

void ExpectSpritesInsideTheirImages(const Seb& seb) {
  for (int frame = 0; frame < seb.GetMaxFrame(); ++frame) {
    for (const Sprite& sprite : seb.GetSprites(frame)) {
      ASSERT_TRUE(sprite) << seb.GetName() << " frame " << frame;
      // Sprites that show no image have no picture to be measured against.
      if (!sprite.IsImage()) continue;
      const Image& image = Deref(seb.GetImage(sprite.TexId()));
      // Checks the right and bottom edges; touching the image's border is allowed, as in u 24 + w
      // 8 in a width of 32.
      ASSERT_TRUE(sprite.U() + sprite.W() <= image.Width() &&
                  sprite.V() + sprite.H() <= image.Height())
          << seb.GetName() << " frame " << frame;
    }
  }
}

void ExpectComplete(ResourceManager& set) {
  set.UseAllImages();
  for (const SebPtr& seb : set.seb) {
    // A footprint is drawn with the picture of each model in place of its own.
    const bool isFootprint = seb && seb->GetName().StartsWith("building_w");
    // Entries may be null, since a list can leave gaps in the array.
    if (seb && !isFootprint) ExpectSpritesInsideTheirImages(*seb);
  }
}

TEST_F(ShippedContentTest, EverySetLoadsAndItsSpritesLieInsideTheirImages) {
  int animations = 0;
  for (const std::string& name : platform::ListFiles(platform::AssetFolder() + "/Data")) {
    if (!name.ends_with(".dat")) continue;
    SCOPED_TRACE(name);
    ResourceManager set;
    // The archive is decoded here and loaded from memory, without going through RecordStore.
    set.Load(Unscrambled(Deref(platform::ReadAsset("Data/" + name))));
    ExpectComplete(set);
    animations += set.seb.Length();
  }
  // Without this the test would also pass on a folder with no sets.
  EXPECT_GT(animations, 0);
}

TEST_F(ShippedContentTest, TheFrameworkSetCanReloadItsImages) {
  ResourceManager set;
  set.LoadEmbedded("zozovura");
  EXPECT_EQ(set.seb.Length(), 19);
  // Comes after the load and uses all images, which is what makes them produce their pixels.
  ExpectComplete(set);
  for (const ImagePtr& image : set.img) EXPECT_TRUE(Deref(image).useBin_);
}

TEST_F(ShippedContentTest, EverySoundAndTheFontLoad) {
  ResourceManager set;
  set.Load(String("sound"));
  EXPECT_EQ(set.sound.Length(), 27);
  // A sound object alone proves little: a file that cannot be read also yields one, just without
  // data.
  for (const SoundPtr& sound : set.sound) EXPECT_TRUE(Deref(sound).GetData()) << sound->GetName();
  EXPECT_EQ(Font::GetFontKey(Font::GetDefaultGUIFont()), "Fonts/default");
}

}  // namespace
}  // namespace fw
