#pragma once

// How the built-in views set names in type. Wherever a font holder is asked for it may be null: then the default font
// is used.

#include "platform/CFont.h"
#include "toolkit/util/Ref.h"

namespace qv {

class QVEFactory;
class QVEFontHolder;
class QVGraphObject;

constexpr UINT kNameFormat = DT_WORDBREAK | DT_EDITCONTROL;

/// The shared font of a description, from the factory or else from that of `owner`; null without either.
Ref<QVEFontHolder> sharedFont(const LOGFONTW& description, QVEFactory* factory, const QVGraphObject* owner = nullptr);
/// The factory's own equal of a font, which a graph file of that factory can list; without a factory the font itself.
Ref<QVEFontHolder> sharedFont(QVEFontHolder* font, QVEFactory* factory);
const LOGFONTW& nameFontDescription(const QVEFontHolder* font);
CFont nameFontAt(const QVEFontHolder* font, double zoom);

/// The band of a box that `text` takes in `font` when it is centred; the box itself when there is no room to spare.
/// Reads no more of the text than fills the box.
RECT centeredBand(const RECT& box, const CFont& font, StringView text, UINT format);

} // namespace qv
