#pragma once

// The forms in which the objects of a drawing graph store their values. Internal to the library.

#include "toolkit/graph/QVTailoredObject.h"

#include <optional>

namespace qv::fields {

/// Points are a string such as "10,-20 30,40"; a size is written like a point.
void writePoints(QVOMLFile& file, StringView name, std::span<const QVPoint> points);
void writePoint(QVOMLFile& file, StringView name, QVPoint point);
void writeSize(QVOMLFile& file, StringView name, QVTuple size);

/// These refuse the file, and answer zeros, when the value is not of the form.
std::vector<QVPoint> readPoints(const QVOMLAttribute& attribute, QVOMLFile& file);
std::array<QVPoint, 2> readPointPair(const QVOMLAttribute& attribute, QVOMLFile& file);
QVPoint readPoint(const QVOMLAttribute& attribute, QVOMLFile& file);
QVTuple readSize(const QVOMLAttribute& attribute, QVOMLFile& file);

/// Each tailor is a section, with the options that differ from their initial values.
void writeTailors(QVOMLFile& file, const QVTailorSet& tailors);
bool readTailor(const QVOMLAttribute& attribute, QVTailorSet& tailors, QVGraphObject& owner);

/// Passes `beginWrite` on to the objects of a list, and writes them.
void beginWriting(QVOMLFile& file, const QVDList& objects);
void writeAll(QVOMLFile& file, const QVDList& objects);

} // namespace qv::fields
