#pragma once

#include "platform/String.h"
#include "toolkit/util/QVObject.h"

namespace qv {

class QVDList;
class QVOMLAttribute;
class QVOMLFile;
class QVOMLSection;

/// An object that writes itself into a grammar-driven file, and reads itself back one attribute at a time.
class QVOMLObject : public QVObjectWithID {
public:
    /// The kind under which the grammar declares objects of this class.
    virtual StringView objectKind() const { return {}; }
    /// Whether the object would be in a file written now, so that others may refer to it.
    virtual bool isWritable() const { return true; }

    // Writing, in the order of the calls.

    /// Before any output. The file calls its top object, and each object passes it on to those that it holds.
    virtual void beginWrite(QVOMLFile&) {}
    /// Writes the object's body: its attributes, and in an override also the objects that it holds.
    virtual void write(QVOMLFile& file) { writeAttributes(file); }
    virtual void writeAttributes(QVOMLFile&) {}
    /// The top object's last call, also after a failure. The objects that it adds to the list get theirs next.
    virtual void endWrite(QVDList& /*furtherObjects*/) {}

    // Reading, in the order of the calls. Each may refuse the file with `QVFile::reject`; no call follows that.

    /// Takes a field of the object or of one of its sections, and answers whether it was used. Fields come in the
    /// file's order, except that a reference to a later object comes once the whole file has been parsed.
    virtual bool readAttribute(const QVOMLAttribute&, QVOMLFile&) { return false; }
    /// Gives the object that reads an object which the file has inside this one; null passes it over. The file holds a
    /// reference to it until the reading ends; an object that nobody else holds counts as dropped (see `vPostRead`).
    virtual Ref<QVOMLObject> readSection(const QVOMLSection&, QVOMLFile&) { return nullptr; }
    /// At the end of the object's body. Here the object may drop itself from its holder, or be dropped for another: the
    /// file keeps it alive until the reading ends, but it gets no further call, and references to it come as null.
    virtual void vPostRead(QVOMLFile&) {}
    /// After all references have come, for every object that is still held, in the order in which their bodies ended:
    /// the top object last.
    virtual void endRead(QVOMLFile&) {}
};

} // namespace qv
