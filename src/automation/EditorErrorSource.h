#pragma once

namespace qv {

/// The source that the editor's interfaces name in their errors: the file name of the editor's library.
inline constexpr const char16_t* kEditorErrorSource = u"qvlumxu6ed55.dll";

} // namespace qv
