#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Reflect.h"

namespace olp::sim {

class Store;

// The records of one entity kind, in insertion order, addressed by a text key (the
// decimal id for records keyed by an integer field).
class Table {
public:
    using KeyFn = std::function<std::string(const Message&)>;

    Table(Store* store, std::string name, const Descriptor* type, std::string keyField, KeyFn keyFn);

    const std::string& name() const { return name_; }
    const Descriptor* type() const { return type_; }
    // The integer field that new records get their id in ("" for other keys).
    const std::string& keyField() const { return keyField_; }
    std::string keyOf(const Message& msg) const { return keyFn_(msg); }

    const Message* find(const std::string& key) const;
    const Message* findId(std::int64_t id) const { return find(std::to_string(id)); }
    // The first record whose field holds the text (a UUID message compares as text).
    const Message* findBy(std::string_view field, const std::string& value) const;
    // Mutable access to a stored record; the change is undone when the call fails.
    Message* edit(const std::string& key);
    Message* editId(std::int64_t id) { return edit(std::to_string(id)); }
    // Stores the record under its key, replacing one with the same key in place.
    Message* put(std::unique_ptr<Message> msg);
    bool erase(const std::string& key);
    // The next free integer id of the key field.
    std::int64_t allocateId();
    // Revision at which the record was last written.
    int revisionOf(const std::string& key) const;

    std::size_t size() const { return index_.size(); }
    std::vector<const Message*> all() const;
    template <class F> void forEach(F&& f) const
    {
        for (const auto& row : rows_)
            if (row.msg)
                f(*row.msg);
    }

private:
    friend class Store;
    struct Row {
        std::unique_ptr<Message> msg;
        int revision = 0;
    };

    Store* store_;
    std::string name_;
    const Descriptor* type_;
    std::string keyField_;
    KeyFn keyFn_;
    std::vector<Row> rows_;
    std::unordered_map<std::string, std::size_t> index_;
    std::int64_t nextId_ = 1;
};

// Every table, the revision counter and the undo log that lets a failed call leave
// the store as it found it. Callers hold mutex() while they read or write.
class Store {
public:
    Table& add(const std::string& name, const Descriptor* type, const std::string& keyField = "id",
        Table::KeyFn keyFn = {});
    Table& table(const std::string& name);
    const Table& table(const std::string& name) const;
    bool hasTable(const std::string& name) const { return tables_.count(name) > 0; }
    std::vector<std::string> tableNames() const;

    int revision() const { return revision_; }
    // A counter of ids that live outside a table's key (point-of-sale ids inside locations).
    std::int64_t allocate(const std::string& counter);
    void ensureCounterAbove(const std::string& counter, std::int64_t value);

    std::mutex& mutex() { return mutex_; }

    // A record the call being made created or changed: its table, its key and the record
    // as it was before the call (null: new). Erased records are not listed.
    struct CallChange {
        const Table* table = nullptr;
        std::string key;
        const Message* before = nullptr;
    };
    // The call's changes so far, each record once, in the order first changed.
    std::vector<CallChange> callChanges() const;

    // One call's changes: begin, then commit or roll back.
    void begin();
    void commit();
    void rollback();

    // Keeps every change from here on, whether a call committed it or it was made outside
    // a call, so that restoreMark() can put the store back as it was at this point: tests
    // that share one store start each from the same records, ids and revisions.
    void mark();
    // Undoes every change since mark() and keeps marking; whether there were any.
    bool restoreMark();

private:
    friend class Table;
    struct Undo {
        Table* table = nullptr;
        std::size_t slot = 0;
        std::string key;
        std::unique_ptr<Message> old; // null: the slot was empty before
        int oldRevision = 0;
        std::int64_t oldNextId = 0;
        std::string counter; // set for a counter change
        std::int64_t oldCounter = 0;
    };
    int bump() { return ++revision_; }
    void record(Undo undo);
    // Undoes the changes, the latest first, and empties the list.
    void undo(std::vector<Undo>& changes);

    std::map<std::string, std::unique_ptr<Table>> tables_;
    std::map<std::string, std::int64_t> counters_;
    std::vector<Undo> undo_;
    bool inCall_ = false;
    int revision_ = 0;
    int revisionAtBegin_ = 0;
    bool marking_ = false;
    std::vector<Undo> sinceMark_;
    std::map<std::string, std::int64_t> countersAtMark_;
    int revisionAtMark_ = 0;
    std::mutex mutex_;
};

} // namespace olp::sim
