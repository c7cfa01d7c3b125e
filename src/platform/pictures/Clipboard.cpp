/*
 * Keeps the current clipboard in one global pointer; nested clipboards must be destroyed in
 * reverse order of creation.
 */
#include "platform/pictures/Clipboard.h"

#include <utility>

namespace qv {
namespace {

Clipboard* pCurrentClipboard = nullptr;

} // namespace

Clipboard::Clipboard() : m_pPrevious(std::exchange(pCurrentClipboard, this)) {}

Clipboard::~Clipboard() {
    pCurrentClipboard = m_pPrevious;
}

Clipboard* Clipboard::current() {
    return pCurrentClipboard;
}

} // namespace qv
