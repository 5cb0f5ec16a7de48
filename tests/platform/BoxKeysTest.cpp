// The keys that answer a Yes/No box, as GDK reports them under other languages and layouts.
#include "platform/internal/BoxKeys.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

namespace {
// Hardware keycodes (evdev's plus 8) of the keys where a US keyboard has Y, N and Z.
constexpr unsigned int kY = 29, kN = 57, kZ = 52;
} // namespace

TEST(BoxKeysTest, AnswersByUnderlinedLetterThenLatinLetterThenPlace) {
    const plat::BOXMNEMONICS english = {GDK_KEY_y, GDK_KEY_n};
    const plat::BOXMNEMONICS german = {GDK_KEY_j, GDK_KEY_n};
    const plat::BOXMNEMONICS russian = {GDK_KEY_Cyrillic_de, GDK_KEY_Cyrillic_en};
    const struct {
        const char* pszWhat;
        plat::BOXMNEMONICS mnemonics;
        plat::BOXKEY key;
        int nAnswer;
    } cases[] = {
        {"y, US layout", english, {GDK_KEY_y, kY, FALSE}, IDYES},
        {"Shift+Y", english, {GDK_KEY_Y, kY, FALSE}, IDYES},
        {"n, US layout", english, {GDK_KEY_n, kN, FALSE}, IDNO},
        {"Ctrl+Y", english, {GDK_KEY_y, kY, TRUE}, 0},
        {"another letter", english, {GDK_KEY_q, 24, FALSE}, 0},
        {"Ja's J, German", german, {GDK_KEY_j, 44, FALSE}, IDYES},
        {"Nein's N, German", german, {GDK_KEY_n, kN, FALSE}, IDNO},
        // QWERTZ: Y and Z trade places; each key is taken by the letter it writes.
        {"y on QWERTZ", german, {GDK_KEY_y, kZ, FALSE}, IDYES},
        {"z in Y's place on QWERTZ", german, {GDK_KEY_z, kY, FALSE}, 0},
        // A Cyrillic layout writes no Latin letters: the keys in Y's and N's places answer.
        {"Cyrillic en in Y's place", english, {GDK_KEY_Cyrillic_en, kY, FALSE}, IDYES},
        {"Cyrillic te in N's place", english, {GDK_KEY_Cyrillic_te, kN, FALSE}, IDNO},
        {"Cyrillic el elsewhere", english, {GDK_KEY_Cyrillic_el, 46, FALSE}, 0},
        // Russian labels underline Д (Да) and Н (Нет); Н is in Y's place, and is No.
        {"Russian Da's D", russian, {GDK_KEY_Cyrillic_DE, 38, FALSE}, IDYES},
        {"Russian Net's N in Y's place", russian, {GDK_KEY_Cyrillic_en, kY, FALSE}, IDNO},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(plat::BoxAnswerForKey(MB_YESNO | MB_ICONQUESTION, c.key, c.mnemonics), c.nAnswer);
    }
    // An OK box takes no letters: Return and Escape answer it.
    EXPECT_EQ(plat::BoxAnswerForKey(MB_OK, {GDK_KEY_y, kY, FALSE}, english), 0);
}
