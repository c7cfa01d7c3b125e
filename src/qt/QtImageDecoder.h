#pragma once

#include "platform/pictures/Picture.h"

namespace qv {

/// Reads every format that Qt has a decoder for. A pixel that is more than half transparent is left out of the picture.
class QtImageDecoder final : public ImageDecoder {
public:
    CIcon decode(std::string_view bytes) const override;
};

} // namespace qv
