/*
 * Turns points, sizes and tailors into attributes of a file and back. The point and size writers
 * all end in `writePoints`, and their readers in `readPoints`, with `readExactly` checking the
 * count where it is fixed. A value of the wrong form makes `refuse` reject the file, yet the
 * reader still returns normally, so callers go on with zeros or no points. Tailors are matched to
 * their sections by index, so `kTailorSections` and `QVTailorSet::kStyles` must keep the same
 * order.
 */
#include "toolkit/graph/QVGraphFields.h"

#include "toolkit/graph/QVGraphExtras.h"
#include "toolkit/util/oml/QVOMLAttribute.h"
#include "toolkit/util/oml/QVOMLFile.h"

namespace qv::fields {
namespace {

/// In the order of `QVTailorSet::kStyles`.
constexpr std::array<StringView, 5> kTailorSections{u"hTailor", u"cTailor", u"sTailor", u"tTailor", u"oTailor"};

/// Takes a number, and the separator behind it, off the front of a text.
std::optional<LONG> takeNumber(StringView& text, char16_t separator) {
    // From "10,-20 30,40" and a comma this takes 10 and leaves "-20 30,40". Without a separator
    // the whole rest is the number, and the limit below keeps `remove_prefix` within the text.
    const std::size_t length = std::min(text.find(separator), text.size());
    const std::optional<std::int64_t> number = parseInteger(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
    // A number that `saturate` would change does not fit a `LONG`, and is refused rather than
    // clamped.
    return number && *number == saturate(*number) ? std::optional(saturate(*number)) : std::nullopt;
}

void refuse(const QVOMLAttribute& attribute, QVOMLFile& file) {
    file.reject(u"\"" + attribute.name() + u"\" does not have the coordinates that it needs.");
}

template <std::size_t count>
std::array<QVPoint, count> readExactly(const QVOMLAttribute& attribute, QVOMLFile& file) {
    const std::vector<QVPoint> points = readPoints(attribute, file);
    std::array<QVPoint, count> result{};
    if (points.size() == count)
        std::copy(points.begin(), points.end(), result.begin());
    else
        refuse(attribute, file);
    return result;
}

} // namespace

void writePoints(QVOMLFile& file, StringView name, std::span<const QVPoint> points) {
    String text;
    for (const QVPoint point : points)
        text.append(text.empty() ? u"" : u" ").append(toString(point.x)).append(u",").append(toString(point.y));
    file.writeString(name, text);
}

void writePoint(QVOMLFile& file, StringView name, QVPoint point) {
    writePoints(file, name, {&point, 1});
}

void writeSize(QVOMLFile& file, StringView name, QVTuple size) {
    writePoint(file, name, {size.width, size.height});
}

std::vector<QVPoint> readPoints(const QVOMLAttribute& attribute, QVOMLFile& file) {
    std::vector<QVPoint> points;
    for (StringView text = attribute.stringValue(); !text.empty();) {
        const std::optional<LONG> x = takeNumber(text, u',');
        const std::optional<LONG> y = takeNumber(text, u' ');
        if (!x || !y) {
            refuse(attribute, file);
            // One bad number also discards the points read before it.
            return {};
        }
        points.push_back({*x, *y});
    }
    return points;
}

std::array<QVPoint, 2> readPointPair(const QVOMLAttribute& attribute, QVOMLFile& file) {
    return readExactly<2>(attribute, file);
}

QVPoint readPoint(const QVOMLAttribute& attribute, QVOMLFile& file) {
    return readExactly<1>(attribute, file).front();
}

QVTuple readSize(const QVOMLAttribute& attribute, QVOMLFile& file) {
    const QVPoint size = readPoint(attribute, file);
    // Negative sides become 0, so "-5,20" is read as 0 by 20 without a refusal.
    return notNegative({size.x, size.y});
}

void writeTailors(QVOMLFile& file, const QVTailorSet& tailors) {
    for (std::size_t style = 0; style < kTailorSections.size(); ++style) {
        const QVTailor* const tailor = tailors.find(QVTailorSet::kStyles[style]);
        bool isOpen = false;
        for (std::size_t i = 0; tailor && i < tailor->options().size(); ++i) {
            if (tailor->value(i) == tailor->options()[i].initial)
                continue;
            // The section opens at the first option that differs, so a tailor with only initial
            // values leaves no empty section behind.
            if (!std::exchange(isOpen, true))
                file.beginSection(kTailorSections[style]);
            file.writeInt(tailor->options()[i].name, tailor->value(i));
        }
        if (isOpen)
            file.endSection();
    }
}

bool readTailor(const QVOMLAttribute& attribute, QVTailorSet& tailors, QVGraphObject& owner) {
    for (std::size_t style = 0; style < kTailorSections.size(); ++style) {
        if (!attribute.isInSection(kTailorSections[style]))
            continue;
        // The tailor is made as soon as its section turns up, even if no option has the
        // attribute's name.
        QVTailor& tailor = *tailors.make(QVTailorSet::kStyles[style], owner);
        for (std::size_t i = 0; i < tailor.options().size(); ++i) {
            if (attribute.isNamed(tailor.options()[i].name))
                tailor.value(i, attribute.intValue());
        }
        // True means that the attribute lies in a tailor section, not that a value was set; an
        // unknown option name is passed over.
        return true;
    }
    return false;
}

void beginWriting(QVOMLFile& file, const QVDList& objects) {
    for (QVOMLObject* object : objects.as<QVOMLObject>())
        object->beginWrite(file);
}

void writeAll(QVOMLFile& file, const QVDList& objects) {
    for (QVOMLObject* object : objects.as<QVOMLObject>())
        file.writeHeldObject(*object);
}

} // namespace qv::fields
