/*
 * Checks images by what a caller can read back: pixels, alpha kinds, sizes, and whether a texture
 * is there at all. An image starts from encoded bytes, an asset file or LazyImage, gains its
 * texture through Use(), CheckUse() or a pixel read, and gives it up to expiry, eviction or an
 * atlas. Frames and time move by hand through Config::checkCount_ and clock_, so an expiry needs
 * the counter raised first and UnuseExpirationImages() called after it. Recent pictures, recent
 * textures, atlases and the static limits are shared between images, so a step on one can change
 * what another gets back.
 */
#include "framework/media/image.h"

#include "framework/io/storage.h"
#include "framework/media/composed_image.h"
#include "framework/media/texture.h"
#include "tests/framework/media/media_test.h"
#include "tests/support/byte_literals.h"
#include "tests/support/damage.h"
#include "tests/support/temp_folder.h"

namespace fw {
namespace {

using ImageTest = MediaTest;
using test::FromHex;
using test::PngFile;

// Colours are ARGB with alpha in the top byte. kHaze has alpha 0x80, so it is the one that shows
// whether a path keeps, forces or drops partial alpha.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kHaze = 0x80102030;

// Reads the whole image in one block, row by row from the top. The signed ints become uint32_t so
// that they compare with the colour constants.
std::vector<uint32_t> PixelsOf(const Image& image) {
  const Array<int> pixels = image.GetARGBPixels(0, 0, image.Width(), image.Height());
  return {pixels.begin(), pixels.end()};
}

TEST_F(ImageTest, PixelsRunFromTheTopLeftAndReadsClampToTheEdge) {
  const auto image = std::make_shared<Image>(PngFile(2, {kRed, kGreen, kBlue, kHaze}),
                                             Image::Format::Default, Image::Filter::Default);
  // Row 2 is past the last row, so it reads row 1, which is blue. In the next check x 9 becomes 1
  // and y -9 becomes 0, which is green.
  EXPECT_EQ(image->GetARGBPixel(0, 2), static_cast<int>(kBlue));  // makes the texture
  EXPECT_EQ(image->GetARGBPixel(9, -9), static_cast<int>(kGreen));
  // The RGB read forces alpha to 0xFF, so haze 0x80102030 comes back as 0xFF102030.
  EXPECT_EQ(image->GetRGBPixel(1, 1), static_cast<int>(0xFF102030));
  // Halfway between red and green each channel is 127.5, and the fraction is dropped to give 0x7F.
  EXPECT_EQ(image->GetARGBPixelBilinear(0.5f, 0), static_cast<int>(0xFF7F7F00));

  // The final 1 is an offset into the array, so 7 is skipped and 1 and 2 go down the right column,
  // made opaque.
  image->SetRGBPixels(1, 0, 1, 2, {7, 1, 2}, 1);
  image->Clear(0, 0, 1, 1, 0);
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{0, 0xFF000001, kBlue, 0xFF000002}));
  // The result has to hold the offset as well as the pixels: 3 + 2 * 2 = 7.
  EXPECT_EQ(image->GetPixels(0, 0, 2, 2, {}, 3).Length(), 7);
  // Unlike single reads, a block that runs over the edge is refused, not clamped: from (1, 1), two
  // columns would need column 2.
  EXPECT_THROW(image->GetPixels(1, 1, 2, 2), ArgumentException);
  EXPECT_EQ(PixelsOf(*Image::Load(image->GetImage()->EncodeToPNG())), PixelsOf(*image));
}

TEST_F(ImageTest, FindsTheAlphaType) {
  // One clear pixel beside opaque ones makes ALPHATEST. Partial alpha makes TRANSPARENT when
  // nothing is opaque, and OPATRANS when an opaque pixel is there too.
  const std::pair<std::vector<uint32_t>, int> cases[] = {
      {{kRed, kBlue}, Image::ALPHATYPE_OPAQUE},
      {{kRed, 0}, Image::ALPHATYPE_ALPHATEST},
      {{kHaze, 0}, Image::ALPHATYPE_TRANSPARENT},
      {{kHaze, kRed}, Image::ALPHATYPE_OPATRANS}};
  for (const auto& [pixels, type] : cases)
    EXPECT_EQ(Image::Load(PngFile(2, pixels))->GetAlphaType(), type);

  // The type is asked for before the image has its texture, and that early answer must not stick:
  // after Use() the clear pixel has to be found.
  const ImagePtr lazy = LazyImage(1, 1, 0);
  lazy->GetAlphaType();
  lazy->Use();
  EXPECT_EQ(lazy->GetAlphaType(), Image::ALPHATYPE_ALPHATEST);
}

TEST_F(ImageTest, FindsWhereItsOpaqueAndTranslucentPixelsLieUntilThePixelsChange) {
  // Rows from the top: a shared picture's order, where a texture's own copy runs from the bottom.
  const ImagePtr image = Image::Load(PngFile(3, {0, 0, kHaze, 0, kRed, kRed, 0, 0, 0}));
  // The bounds are a by-product of GetAlphaType(), so there are none until it has run.
  EXPECT_EQ(image->GetAlphaBounds(), std::nullopt);
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
  // Right and bottom are exclusive. The two red pixels at columns 1 and 2 of row 1 give {1, 1, 3,
  // 2}, and the haze at column 2 of row 0 gives {2, 0, 3, 1}.
  const Image::AlphaBounds found = {.solid = {1, 1, 3, 2}, .translucent = {2, 0, 3, 1}};
  EXPECT_EQ(image->GetAlphaBounds(), found);

  image->SetPixel(0, 2, Color{1, 1, 1, 1});
  EXPECT_EQ(image->GetAlphaBounds(), std::nullopt);
  // Changing a pixel drops the bounds, and the type is set back to unknown so that the next
  // GetAlphaType() looks at the pixels again.
  image->SetAlphaType(Image::ALPHATYPE_UNKNOWN);
  image->GetAlphaType();
  // The new opaque pixel at column 0 of row 2 stretches the solid box left to 0 and down to 3; the
  // translucent box stays as it was.
  const Image::AlphaBounds again = {.solid = {0, 1, 3, 3}, .translucent = {2, 0, 3, 1}};
  EXPECT_EQ(image->GetAlphaBounds(), again);
}

TEST_F(ImageTest, ColourKeyAndGlobalAlpha) {
  const ImagePtr image = Image::Load(PngFile(2, {kRed, kHaze}), Image::Format::RGB565);
  image->SetTransparentColor(0xFF0000);
  image->SetTransparentEnabled(true);
  // The keyed red keeps its colour bits and loses only its alpha. Haze comes back opaque because
  // RGB565 has no room for alpha.
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{0x00FF0000, 0xFF102030}));
  image->SetAlpha(0x80);
  // The global alpha replaces that of both pixels, the keyed one included, so red goes from alpha
  // 0 to 0x80.
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{0x80FF0000, kHaze}));
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_TRANSPARENT);
  // Turning transparency off makes both pixels read as opaque, though the alpha of 0x80 was not
  // reset.
  image->SetTransparentEnabled(false);
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{kRed, 0xFF102030}));
}

TEST_F(ImageTest, Resizes) {
  const ImagePtr image = Image::Load(PngFile(2, {kRed, kGreen, kBlue, kHaze}));
  // Resizes a copy of the texture, so the image still has its 2 by 2 pixels for the cropping
  // resize below.
  Texture scaled = *image->GetImage();
  Image::Resize(scaled, 2, 20, Image::Filter::Point);
  const auto tall = std::make_shared<Image>(std::make_shared<Texture>(scaled));
  // Two rows stretched to 20 give ten rows each with the point filter: row 9 is the last from the
  // top row and row 10 the first from the bottom one.
  EXPECT_EQ(tall->GetARGBPixel(1, 9), static_cast<int>(kGreen));
  EXPECT_EQ(tall->GetARGBPixel(1, 10), static_cast<int>(kHaze));

  // The first pair is the new size and the rest the source area: column 1, rows 0 and 1, hence
  // green above haze.
  image->Resize(1, 2, 1, 0, 1, 2);
  EXPECT_EQ(PixelsOf(*image), (std::vector{kGreen, kHaze}));
}

TEST_F(ImageTest, UndrawnImagesGiveTheirTexturesBack) {
  Image::SetSourceImageValidateFrames(10);
  const ImagePtr reloadable = LazyImage(2, 2);
  const ImagePtr locked = LazyImage(2, 2);
  const ImagePtr sourceless = Image::Load(PngFile(1, {kRed}));
  reloadable->Use();
  locked->Use();
  locked->SetExpiration(false);
  // This image has its own limit of 11, one more than the shared 10, so it outlasts the reloadable
  // one by a frame.
  sourceless->SetExpiration(true, 11);
  // Raising the counter expires nothing by itself; the sweep that follows compares it with each
  // image's last use.
  const auto skipFrames = [](int count) {
    Config::checkCount_ += count;
    Image::UnuseExpirationImages();
  };

  // An age equal to the limit is still within it. At 11 the reloadable image loses its texture,
  // and at 12 the sourceless one is disposed of, while the locked one keeps its texture
  // throughout.
  skipFrames(10);
  EXPECT_TRUE(reloadable->GetImage());
  skipFrames(1);
  EXPECT_FALSE(reloadable->GetImage());
  EXPECT_FALSE(sourceless->IsDisposed());
  skipFrames(1);
  EXPECT_TRUE(sourceless->IsDisposed());
  EXPECT_TRUE(locked->GetImage());
  EXPECT_EQ(Image::All().back(), locked);
  // Expiry took only the texture, so the image object can still be used and CheckUse() brings the
  // texture back.
  reloadable->CheckUse();
  EXPECT_TRUE(reloadable->GetImage());
}

// The file is changed behind the image's back to show where its picture comes from.
TEST_F(ImageTest, AnExpiredImageComesBackFromItsRecentPictureUntilMemoryRunsShort) {
  const test::TempAssets assets;
  const auto ship = [&](uint32_t colour) {
    const Bytes file = PngFile(1, {colour});
    assets.Add("face.png", std::string(file.begin(), file.end()));
  };
  // ASSERT_FALSE returns from this lambda alone, so a failure here is recorded while the test body
  // goes on.
  const auto expire = [](const Image& image) {
    Config::checkCount_ += 11;
    Image::UnuseExpirationImages();
    ASSERT_FALSE(image.GetImage());
  };
  Image::SetSourceImageValidateFrames(10);
  ship(kRed);
  const auto image =
      std::make_shared<Image>(String("face.png"), Image::Format::Default, Image::Filter::Default);
  image->Use();
  ship(kGreen);

  // The file is green by now, so red can only come from the decoded picture that was kept.
  expire(*image);
  image->CheckUse();
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{kRed}));

  // Coping with a memory shortage drops the kept picture, which sends the next CheckUse() to the
  // file, now blue.
  EXPECT_TRUE(Image::CopeOutOfMemory(0));
  ship(kBlue);
  expire(*image);
  image->CheckUse();
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{kBlue}));
}

// An image that comes back into view takes back the very texture it gave up, unless its pixels
// were changed or read back since; two images of one file never share one.
TEST_F(ImageTest, AnExpiredImageTakesItsUntouchedTextureBack) {
  const test::TempAssets assets;
  const Bytes file = PngFile(1, {kRed});
  assets.Add("cart.png", std::string(file.begin(), file.end()));
  Image::SetSourceImageValidateFrames(10);
  const auto open = [] {
    auto image =
        std::make_shared<Image>(String("cart.png"), Image::Format::Default, Image::Filter::Default);
    image->Use();
    return image;
  };
  const auto gpuOf = [](const Image& image) { return Deref(image.GetImage()).Gpu(); };
  // The sweep takes all the textures before any image is drawn, so each image could pick a wrong
  // one if they were matched by file name alone.
  const auto expireAndDraw = [](const std::vector<ImagePtr>& images) {
    Config::checkCount_ += 11;
    Image::UnuseExpirationImages();
    for (const ImagePtr& image : images) {
      ASSERT_FALSE(image->GetImage());
      image->CheckUse();
    }
  };
  const ImagePtr untouched = open();
  const ImagePtr painted = open();
  const ImagePtr twin = open();
  // A smooth filter takes a picture off the page that it shares, onto a texture of its own.
  Deref(untouched->GetImage()).SetFilter(Image::Filter::Bilinear);
  const platform::TexturePtr untouchedGpu = gpuOf(*untouched);
  const platform::TexturePtr paintedGpu = gpuOf(*painted);
  painted->SetRGBPixels(0, 0, 1, 1, {7});

  expireAndDraw({untouched, painted, twin});
  EXPECT_EQ(gpuOf(*untouched), untouchedGpu);
  // The bilinear filter was set on the texture, not asked for by the image, so it must not survive
  // the return.
  EXPECT_EQ(Deref(untouched->GetImage()).GetFilter(), Image::Filter::Point);
  // The painted pixel must not come back with the texture: the image gets another one, and red
  // from its source.
  EXPECT_NE(gpuOf(*painted), paintedGpu);
  EXPECT_EQ(PixelsOf(*painted), (std::vector<uint32_t>{kRed}));
  EXPECT_NE(gpuOf(*twin), gpuOf(*untouched));

  EXPECT_TRUE(Image::CopeOutOfMemory(0));
  EXPECT_EQ(ImageRegistry::GetInstance().recentTextures.Bytes(), 0);
}

// Images made from bytes have no file to name them, so each takes back only its own texture.
TEST_F(ImageTest, AnExpiredImageOfBytesTakesItsOwnTextureBack) {
  Image::SetSourceImageValidateFrames(10);
  const ImagePtr red = LazyImage(1, 1, kRed);
  const ImagePtr green = LazyImage(1, 1, kGreen);
  red->Use();
  green->Use();
  const platform::TexturePtr redGpu = Deref(red->GetImage()).Gpu();
  const platform::TexturePtr greenGpu = Deref(green->GetImage()).Gpu();

  Config::checkCount_ += 11;
  Image::UnuseExpirationImages();
  ASSERT_FALSE(red->GetImage());
  // Green is drawn first, against the order of creation. Both textures are 1 by 1, so only their
  // owner tells them apart, and a mix-up would swap the colours.
  green->CheckUse();
  red->CheckUse();
  EXPECT_EQ(Deref(red->GetImage()).Gpu(), redGpu);
  EXPECT_EQ(Deref(green->GetImage()).Gpu(), greenGpu);
  EXPECT_EQ(PixelsOf(*red), (std::vector<uint32_t>{kRed}));
}

// Only single pixels take the picture back for good; an upload lets it go again, and a change
// makes a copy of the texture's own.
TEST_F(ImageTest, ATextureKeepsNoPixelsOfAPictureUntilTheyAreAskedFor) {
  const test::TempAssets assets;
  const Bytes file = PngFile(2, {kRed, kGreen, kBlue, kHaze});
  assets.Add("shelf.png", std::string(file.begin(), file.end()));
  const auto image =
      std::make_shared<Image>(String("shelf.png"), Image::Format::Default, Image::Filter::Default);
  image->Use();
  const Texture& texture = Deref(image->GetImage());
  EXPECT_FALSE(texture.HoldsPixels());

  ImageRegistry::GetInstance().recentPictures.Clear();  // so the file is decoded again
  // Reading the whole image and finding the alpha type both need the picture, yet neither leaves
  // it held by the texture.
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{kRed, kGreen, kBlue, kHaze}));
  EXPECT_EQ(image->GetAlphaType(), Image::ALPHATYPE_OPATRANS);
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_EQ(image->GetARGBPixel(1, 1), static_cast<int>(kHaze));
  EXPECT_TRUE(texture.HoldsPixels());
  image->Apply();
  EXPECT_FALSE(texture.HoldsPixels());

  image->SetRGBPixels(0, 0, 1, 1, {7});
  EXPECT_TRUE(texture.HoldsPixels());
  EXPECT_EQ(PixelsOf(*image), (std::vector<uint32_t>{0xFF000007, kGreen, kBlue, kHaze}));
}

TEST_F(ImageTest, APictureThatCannotBeFoundAgainIsAnErrorWhenItsPixelsAreRead) {
  const auto picture = std::make_shared<const platform::Picture>(
      platform::Picture{1, 1, std::vector<uint8_t>(4, 0xFF)});
  const auto wider = std::make_shared<const platform::Picture>(
      platform::Picture{2, 1, std::vector<uint8_t>(8, 0xFF)});
  // One source finds nothing, the other a picture 2 wide for a texture 1 wide. Both must throw,
  // since pixels of another size would not match the texture, and neither may leave pixels behind.
  const Texture::PictureSource sources[] = {[] { return nullptr; }, [wider] { return wider; }};
  for (const Texture::PictureSource& source : sources) {
    const Texture texture(picture, Image::Format::ARGB32, Image::Filter::Point, source);
    EXPECT_THROW(texture.GetPixel(0, 0), InvalidOperationException);
    EXPECT_FALSE(texture.HoldsPixels());
  }
}

// The kinds of a let-go picture's alphas cost one reading of it, however often they are asked
// for, and a change to the pixels forgets them.
TEST_F(ImageTest, ATextureReadsThePictureOnceForTheKindsOfItsAlphas) {
  // Rows from the top, as a picture runs: alphas 0 and 2 are dropped, 3 and 254 partial.
  const std::vector<uint8_t> alphas = {0, 2, 3, 254, 255, 128};
  std::vector<uint8_t> rgba;
  for (const uint8_t alpha : alphas) rgba.insert(rgba.end(), {9, 9, 9, alpha});
  const auto picture =
      std::make_shared<const platform::Picture>(platform::Picture{3, 2, std::move(rgba)});
  int readings = 0;
  Texture texture(picture, Image::Format::ARGB32, Image::Filter::Point, [&] {
    ++readings;
    return picture;
  });
  ASSERT_FALSE(texture.HoldsPixels());

  using enum AlphaKind;
  // KeptAlphaKinds() counts rows from the bottom, so row 0 holds the picture's second row: 254,
  // 255, 128.
  const AlphaKind bottomRow[] = {Partial, Opaque, Partial};
  const AlphaKind topRow[] = {Dropped, Dropped, Partial};
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(Deref(texture.KeptAlphaKinds()).At(x, 0), bottomRow[x]) << x;
    EXPECT_EQ(Deref(texture.KeptAlphaKinds()).At(x, 1), topRow[x]) << x;
  }
  // The loop asks twelve times, and the source may be called only once.
  EXPECT_EQ(readings, 1);
  EXPECT_FALSE(texture.HoldsPixels());

  texture.SetPixel(0, 0, Color{});
  EXPECT_EQ(texture.KeptAlphaKinds(), nullptr);
}

// Two images of one file share its decoded picture until one of them is drawn on.
TEST_F(ImageTest, ChangingOneImageOfAFileLeavesTheOthersPictureAlone) {
  const test::TempAssets assets;
  const Bytes file = PngFile(2, {kRed, kGreen, kBlue, kHaze});
  assets.Add("sign.png", std::string(file.begin(), file.end()));
  const auto open = [] {
    auto image =
        std::make_shared<Image>(String("sign.png"), Image::Format::Default, Image::Filter::Default);
    image->Use();
    return image;
  };
  const ImagePtr painted = open();
  const ImagePtr untouched = open();

  painted->SetRGBPixels(0, 1, 1, 1, {7});
  painted->Clear(1, 0, 1, 1, 0);
  EXPECT_EQ(PixelsOf(*painted), (std::vector<uint32_t>{kRed, 0, 0xFF000007, kHaze}));
  EXPECT_EQ(PixelsOf(*untouched), (std::vector<uint32_t>{kRed, kGreen, kBlue, kHaze}));
  // An image opened after the painting must also see the file's own pixels, so the changes may not
  // reach the picture kept for later images.
  EXPECT_EQ(PixelsOf(*open()), (std::vector<uint32_t>{kRed, kGreen, kBlue, kHaze}));
}

// A picture of the same name in another language's folder is another picture.
TEST_F(ImageTest, APictureDecodedInOneLanguageIsNotShownInTheNext) {
  const test::TempAssets assets;
  const Bytes japanese = PngFile(1, {kRed});
  const Bytes english = PngFile(1, {kGreen});
  assets.Add("Japanese.lproj/logo.png", std::string(japanese.begin(), japanese.end()));
  assets.Add("English.lproj/logo.png", std::string(english.begin(), english.end()));
  // The hook is set before the image is made. Both calls ask for the same name, so a kept picture
  // found by that name alone would show red in the second.
  const auto logoIn = [](bool inJapanese) {
    Hooks::Get().IsJapanese = [inJapanese] { return inJapanese; };
    Image logo(String("logo.png"), Image::Format::Default, Image::Filter::Default);
    logo.Use();
    return PixelsOf(logo);
  };
  EXPECT_EQ(logoIn(true), (std::vector<uint32_t>{kRed}));
  EXPECT_EQ(logoIn(false), (std::vector<uint32_t>{kGreen}));
}

TEST_F(ImageTest, EvictionTakesTheSmallerOfTwoAndStopsAtAtlasImages) {
  const ImagePtr large = LazyImage(320, 240);
  const ImagePtr small = LazyImage(100, 100);
  const ImagePtr packed = LazyImage(4, 4);
  large->Use();
  small->Use();
  packed->SetImageAtlasId(0);
  // Large and small were last used at the same count, so neither is older. The texture given up is
  // that of small, with 10,000 pixels against 76,800.
  Config::checkCount_ += 3;

  Image::SetSourceImageMaxCount(3);
  const ImagePtr newest = LazyImage(1, 1);
  newest->Use();
  EXPECT_FALSE(small->GetImage());
  EXPECT_TRUE(large->GetImage());

  // With room for one, the image being used keeps its texture and the two others lose theirs.
  Image::SetSourceImageMaxCount(1);
  small->Use();
  EXPECT_TRUE(small->GetImage());
  EXPECT_FALSE(large->GetImage() || newest->GetImage());
}

TEST_F(ImageTest, AnAsynchronousImageWaitsForItsShareOfAFrame) {
  Image::asyncImageTime_ = 10;
  const ImagePtr image = Image::CreateAsyncImage([] {
    return Image::Load(PngFile(2, {kRed, kBlue}));
  });
  // Time passing is not enough while the share is 10: the image reports width 0 until it has been
  // loaded.
  clock_.Advance(200);
  EXPECT_EQ(image->Width(), 0);
  Image::asyncImageTime_ = 0;
  clock_.Advance(20);
  EXPECT_EQ(PixelsOf(*image), (std::vector{kRed, kBlue}));
}

TEST_F(ImageTest, ADamagedPictureGivesAnErrorOrABlank) {
  // The 18 refusals fit cuts at lengths 8 to 25: the eight-byte PNG signature is whole, but the
  // data stops before the header's colour type. Shorter pieces are not taken for a PNG and give an
  // image, not an error.
  const Bytes intact = PngFile(2, {kRed, kGreen});
  // Only files that end inside the header are refused.
  EXPECT_EQ(test::CountRefusedCopies(
                intact, [](const Bytes& file) { EXPECT_GE(Image::Load(file)->Width(), 1); }),
            26 - 8);
  // Forty bytes hold the signature and the whole header, 33 bytes, but no pixel data. The result
  // is a single clear pixel, not a picture of the header's width.
  EXPECT_EQ(PixelsOf(*Image::Load(Bytes(intact.begin(), intact.begin() + 40))),
            std::vector<uint32_t>{0});
}

TEST_F(ImageTest, DecodesAJpegAndSurvivesDamageToIt) {
  // Mid-grey, 3 by 2: the quantisation table, the frame, two Huffman tables and the scan.
  std::string hex = "FFD8 FFDB 0043 00";
  for (int coefficient = 0; coefficient < 64; ++coefficient) hex += "01";
  hex += "FFC0 000B 08 0002 0003 01 011100";
  // Each table has one code, a single 0 bit that stands for the value 0. The scan byte 3F starts
  // with two 0 bits, a zero difference and an end of block, so each sample stays at the middle
  // value 128, or 0x80.
  for (const std::string table : {"00", "10"})
    hex += "FFC4 0014" + table + "01" + std::string(32, '0');
  const Bytes jpeg = FromHex(hex + "FFDA 0008 01 0100 003F00 3F FFD9");

  EXPECT_EQ(PixelsOf(*Image::Load(jpeg)), std::vector<uint32_t>(6, 0xFF808080));
  // The cuts run from an empty file to one byte short of the whole, and none may throw.
  for (auto end = jpeg.begin(); end != jpeg.end(); ++end)
    EXPECT_GE(Image::Load(Bytes(jpeg.begin(), end))->Width(), 1);
}

TEST_F(ImageTest, DecodingGivesUpAfterThreeAttemptsWithoutMemory) {
  // The argument counts earlier attempts from 0, so 1 still allows another try and 2, the third
  // attempt, gives up.
  EXPECT_TRUE(Image::CopeOutOfMemory(1));
  EXPECT_FALSE(Image::CopeOutOfMemory(2));
}

TEST_F(ImageTest, ReadsSizesAndPalettesFromHeaders) {
  // The first segment's length of 3 counts its own two bytes, so one more byte is skipped to reach
  // the frame. There the height 0x14 comes before the width 0x0A. Without a frame the search runs
  // off the end and throws.
  const Image::AreaSize jpeg =
      Image::GetAreaSize(FromHex("FFD8 FFE0 0003 00 FFC0 0011 08 0014 000A"));
  EXPECT_EQ(std::pair(jpeg.width, jpeg.height), std::pair(10, 20));
  EXPECT_THROW(Image::GetAreaSize(FromHex("FFD8 FFE0 0003 00")), IndexOutOfRangeException);

  // GIF sizes are little-endian, so 0A00 1400 is 10 by 20. There is no global palette; the flag
  // byte 80 announces a local one of two colours.
  const std::string header =
      "474946383961 0A00 1400 000000  21F904 00000000 00  2C 0000000000000000 80";
  Bytes gif = FromHex(header + "000000 000000 3B");
  EXPECT_EQ(Image::GetAreaSize(gif).height, 20);
  // Three colours are offered for a palette of two, so the third is left out and the closing 3B
  // must stay as it is.
  Image::OverwritePaletteData(gif, FromHex("010203 040506 070809"));
  EXPECT_EQ(gif, FromHex(header + "010203 040506 3B"));
}

TEST_F(ImageTest, ReadsBothLayoutsOfComposedImages) {
  // Seven big-endian 16-bit numbers make one piece; 012C is the 300 expected below.
  const std::string pieceHex = "0001 0002 0003 012C 0000 0010 0010";
  const ComposedImage::Pieces piece = {{1, 2, 3, 300, 0, 16, 16}};
  const ImagePtr image = LazyImage(1, 1);
  const ImagePtr source = LazyImage(1, 1);

  // The first layout is a grid: C8 is the block width 200, and 02 01 makes two cells in one row.
  // The first cell has no pieces and the second has one, so (1, 0) finds it and row 1 does not
  // exist.
  image->LoadOptimize(FromHex("C8 10 02 01  00  01" + pieceHex), {nullptr, source});
  EXPECT_EQ(image->GetOptimize()->blockWidth, 200);
  EXPECT_EQ(*image->GetOptimize()->CellPieces(1, 0), piece);
  EXPECT_FALSE(image->GetOptimize()->CellPieces(0, 1));
  EXPECT_EQ(image->GetOptimizeSource(1), source);
  // An index past the last source gives null and does not throw.
  EXPECT_EQ(image->GetOptimizeSource(2), nullptr);

  // A first byte of FF selects the other layout, which finds pieces by four values: FF 00 08 10 is
  // looked up as 255, 0, 8, 16.
  image->LoadOptimize(FromHex("FF 01  01 FF000810" + pieceHex), {});
  EXPECT_EQ(*image->GetOptimize()->FramePieces(255, 0, 8, 16), piece);
  EXPECT_FALSE(image->GetOptimize()->FramePieces(0, 0, 8, 16));
  EXPECT_THROW(image->LoadOptimize(FromHex("FF 80"), {}), IOException);
}

class AtlasTest : public MediaTest {
 protected:
  // Atlas 0 with a side of 64 has to exist before Packed() puts images into it.
  AtlasTest() { atlases_.CheckAtlas(0, 64); }

  // The name is set before packing because a stored layout finds an image's place by name at that
  // moment.
  static ImagePtr Packed(int width, int height, uint32_t color, const String& name = "") {
    const ImagePtr image = LazyImage(width, height, color);
    image->SetName(name);
    EXPECT_EQ(image->SetImageAtlasId(0), Image::Result::Success);
    return image;
  }
  static std::pair<int, int> PlaceOf(const ImagePtr& image) {
    return {image->atlasRegion_->X, image->atlasRegion_->Y};
  }

  ImageAtlasManager& atlases_ = ImageAtlasManager::GetInstance();
};

TEST_F(AtlasTest, PacksWithAMarginReusesSnugHolesAndGivesPixelsBack) {
  const ImagePtr first = Packed(12, 12, kRed);
  const ImagePtr second = Packed(10, 10, kGreen);
  // The first image is 12 wide and one column is left as a margin, so the next starts at 13.
  EXPECT_EQ(PlaceOf(second), std::pair(13, 0));
  // Once packed, the image has no texture of its own, and it cannot be resized until it leaves the
  // atlas.
  EXPECT_FALSE(second->GetImage());
  EXPECT_THROW(second->Resize(1, 1), InvalidOperationException);

  first->Dispose();
  // The 12 by 12 hole at the origin is passed over for a 9 by 9 image, which goes to 13 + 10 + 1 =
  // 24, but it is close enough in size for a 10 by 10 one.
  EXPECT_EQ(PlaceOf(Packed(9, 9, kBlue)), std::pair(24, 0));
  EXPECT_EQ(PlaceOf(Packed(10, 10, kBlue)), std::pair(0, 0));
  EXPECT_EQ(LazyImage(65, 1)->SetImageAtlasId(0), Image::Result::Over);

  second->SetImageAtlasId(Image::kNoAtlas);
  EXPECT_EQ(PixelsOf(*second), std::vector(100, kGreen));
}

TEST_F(AtlasTest, CompactionMovesImagesWithTheirPixels) {
  const ImagePtr gone = Packed(40, 40, kRed);
  const ImagePtr kept = Packed(10, 10, kGreen);
  gone->Dispose();
  atlases_.Compaction(-1);
  EXPECT_EQ(PlaceOf(kept), std::pair(0, 0));
  EXPECT_EQ(atlases_.GetAtlas(0)->GetAtlasInfo().fragmentPixels, 0);
  // The far corner of the moved image shows that its pixels went along with its region.
  EXPECT_EQ(atlases_.GetAtlas(0)->GetImage()->GetARGBPixel(9, 9), static_cast<int>(kGreen));
}

TEST_F(AtlasTest, ABatchSpillsIntoFurtherAtlases) {
  const std::vector images = {LazyImage(40, 40), LazyImage(40, 40), LazyImage(40, 40)};
  // Two images side by side would need 40 + 1 + 40 = 81 of 64, so each atlas holds one. Only two
  // atlases are allowed, so the third image keeps its own texture.
  atlases_.ImageToAtlas(0, 2, 64, images, nullptr);
  EXPECT_EQ(images[0]->atlasRegion_->Atlas, atlases_.GetAtlas(0));
  EXPECT_TRUE(images[1]->atlasRegion_->Valid);
  EXPECT_EQ(images[1]->atlasRegion_->Atlas, atlases_.GetAtlas(1));
  EXPECT_TRUE(images[2]->GetImage());
}

TEST_F(AtlasTest, ReplaysAStoredLayout) {
  Packed(12, 12, kRed, "a");
  Packed(10, 10, kGreen, "b");
  ImageAtlas& atlas = *atlases_.GetAtlas(0);
  // Setting a layout empties the atlas and keeps the places by name. So "b" returns to 13 although
  // "a" is not there, and the unknown "new" goes after it at 24.
  atlas.SetHint(atlas.GetHint());
  EXPECT_EQ(PlaceOf(Packed(10, 10, kGreen, "b")), std::pair(13, 0));
  EXPECT_EQ(PlaceOf(Packed(5, 5, kBlue, "new")), std::pair(24, 0));

  // A layout that cannot be read is reported once and then ignored, so "b" is packed from the
  // origin as in an empty atlas.
  atlas.SetHint("1\nnonsense");
  EXPECT_EQ(TakeSwallowedErrors().size(), 1u);
  EXPECT_EQ(PlaceOf(Packed(10, 10, kGreen, "b")), std::pair(0, 0));
}

TEST_F(AtlasTest, SavesItsPictureAndItsLayout) {
  const test::TempUserData userData;
  const ImagePtr image = LazyImage(4, 4, kRed);
  image->SetName("red");
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  atlases.ImageToAtlas(0, 32, {image}, nullptr);
  atlases.SavePng();

  const auto saved = [](const String& ending) {
    return Storage::Read(Storage::MEDIA_DATAFOLDER, false, "atlas/ImageAtlas0" + ending).value();
  };
  EXPECT_EQ(Image::Load(saved(".png"))->GetARGBPixel(3, 3), static_cast<int>(kRed));
  // The layout ends with the number of images, then one line for each: name, left, top, width and
  // height.
  EXPECT_TRUE(Utf8Text(saved(".txt")).EndsWith("\n1\nred,0,0,4,4"));
}

}  // namespace
}  // namespace fw
