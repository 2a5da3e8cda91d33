/*
 * Keeps records in tables and logs how to reverse each change, so that a failed call can be
 * undone. Editing, storing or erasing a record logs its earlier state and takes a new number from
 * the store's shared revision counter. Rows keep their positions: erasing empties a row, and both
 * the index and the log refer to rows by position. Between begin() and commit() or rollback() the
 * entries belong to the call; once mark() was called, committed ones are kept for restoreMark().
 */
#include "Store.h"

#include <iterator>
#include <set>
#include <stdexcept>

namespace olp::sim {

Table::Table(Store* store, std::string name, const Descriptor* type, std::string keyField, KeyFn keyFn)
    : store_(store), name_(std::move(name)), type_(type), keyField_(std::move(keyField)), keyFn_(std::move(keyFn))
{
    // Without a key function the key is the key field's value as text, so id 42 is stored under
    // "42", the form findId() looks up. The lambda copies the field name because keyField_ may be
    // cleared below.
    if (!keyFn_) {
        const std::string field = keyField_;
        keyFn_ = [field](const Message& m) {
            const FieldDescriptor* f = fieldOf(m, field);
            if (f && f->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
                return strOf(m, field);
            return std::to_string(intOf(m, field));
        };
    }
    // A key field that is missing, text or a message cannot be numbered; with its name cleared,
    // put() leaves nextId_ alone.
    const FieldDescriptor* kf = type_->FindFieldByName(keyField_);
    if (!kf || kf->cpp_type() == FieldDescriptor::CPPTYPE_STRING || kf->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
        keyField_.clear();
}

const Message* Table::find(const std::string& key) const
{
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : rows_[it->second].msg.get();
}

const Message* Table::findBy(std::string_view field, const std::string& value) const
{
    for (const auto& row : rows_) {
        if (row.msg && hasField(*row.msg, field) && strOf(*row.msg, field) == value)
            return row.msg.get();
    }
    return nullptr;
}

Message* Table::edit(const std::string& key)
{
    auto it = index_.find(key);
    if (it == index_.end())
        return nullptr;
    Row& row = rows_[it->second];
    Store::Undo u;
    u.table = this;
    u.slot = it->second;
    u.key = key;
    // The log gets the copy while the caller writes to the stored object. Undoing puts the copy in
    // the slot and destroys that object, so the returned pointer must not be used after a
    // rollback.
    u.old = cloneMessage(*row.msg);
    u.oldRevision = row.revision;
    u.oldNextId = nextId_;
    store_->record(std::move(u));
    row.revision = store_->bump();
    return row.msg.get();
}

Message* Table::put(std::unique_ptr<Message> msg)
{
    const std::string key = keyOf(*msg);
    Store::Undo u;
    u.table = this;
    u.key = key;
    u.oldNextId = nextId_;
    // Ids chosen by the caller push the next free id up: with nextId_ at 5, storing id 9 makes it
    // 10, and storing id 3 leaves it at 5.
    if (!keyField_.empty())
        nextId_ = std::max(nextId_, intOf(*msg, keyField_) + 1);
    auto it = index_.find(key);
    if (it != index_.end()) {
        Row& row = rows_[it->second];
        u.slot = it->second;
        u.old = std::move(row.msg);
        u.oldRevision = row.revision;
        row.msg = std::move(msg);
        row.revision = store_->bump();
        store_->record(std::move(u));
        return row.msg.get();
    }
    // A new key gets a row at the end, even if an erased record had the same key. The entry
    // carries no old record, which tells undo() to remove the row.
    u.slot = rows_.size();
    store_->record(std::move(u));
    rows_.push_back(Row{std::move(msg), store_->bump()});
    index_[key] = rows_.size() - 1;
    return rows_.back().msg.get();
}

bool Table::erase(const std::string& key)
{
    auto it = index_.find(key);
    if (it == index_.end())
        return false;
    Row& row = rows_[it->second];
    Store::Undo u;
    u.table = this;
    u.slot = it->second;
    u.key = key;
    u.old = std::move(row.msg);
    u.oldRevision = row.revision;
    u.oldNextId = nextId_;
    store_->record(std::move(u));
    // The emptied row stays in rows_: removing it would shift the positions held by the index and
    // the log.
    index_.erase(it);
    store_->bump();
    return true;
}

std::int64_t Table::allocateId()
{
    Store::Undo u;
    u.table = this;
    // This slot value marks an entry that touches no record: undo() resets nextId_ from it and
    // goes on, and callChanges() skips it.
    u.slot = static_cast<std::size_t>(-1);
    u.oldNextId = nextId_;
    store_->record(std::move(u));
    return nextId_++;
}

int Table::revisionOf(const std::string& key) const
{
    auto it = index_.find(key);
    return it == index_.end() ? 0 : rows_[it->second].revision;
}

std::vector<const Message*> Table::all() const
{
    std::vector<const Message*> out;
    out.reserve(index_.size());
    for (const auto& row : rows_)
        if (row.msg)
            out.push_back(row.msg.get());
    return out;
}

Table& Store::add(const std::string& name, const Descriptor* type, const std::string& keyField, Table::KeyFn keyFn)
{
    auto t = std::make_unique<Table>(this, name, type, keyField, std::move(keyFn));
    Table& ref = *t;
    tables_[name] = std::move(t);
    return ref;
}

Table& Store::table(const std::string& name)
{
    auto it = tables_.find(name);
    if (it == tables_.end())
        throw std::logic_error("no table " + name);
    return *it->second;
}

const Table& Store::table(const std::string& name) const
{
    auto it = tables_.find(name);
    if (it == tables_.end())
        throw std::logic_error("no table " + name);
    return *it->second;
}

std::vector<std::string> Store::tableNames() const
{
    std::vector<std::string> out;
    for (const auto& [name, t] : tables_)
        out.push_back(name);
    return out;
}

std::int64_t Store::allocate(const std::string& counter)
{
    // A new counter starts at 0 and is lifted to 1, the first id handed out. The name must not be
    // empty, since undo() recognises counter entries by it.
    std::int64_t& c = counters_[counter];
    if (c < 1)
        c = 1;
    Undo u;
    u.counter = counter;
    u.oldCounter = c;
    record(std::move(u));
    return c++;
}

void Store::ensureCounterAbove(const std::string& counter, std::int64_t value)
{
    std::int64_t& c = counters_[counter];
    if (c <= value)
        c = value + 1;
}

void Store::record(Undo undo)
{
    if (inCall_)
        undo_.push_back(std::move(undo));
    else if (marking_)
        sinceMark_.push_back(std::move(undo));
}

std::vector<Store::CallChange> Store::callChanges() const
{
    std::vector<CallChange> out;
    std::set<std::pair<const Table*, std::string>> seen;
    for (const Undo& u : undo_) {
        if (!u.counter.empty() || !u.table || u.slot == static_cast<std::size_t>(-1))
            continue;
        // The first entry of a record holds its state before the call; later ones hold states from
        // within it.
        if (!seen.insert({u.table, u.key}).second)
            continue;
        if (!u.table->find(u.key))
            continue;
        out.push_back(CallChange{u.table, u.key, u.old.get()});
    }
    return out;
}

void Store::begin()
{
    undo_.clear();
    inCall_ = true;
    revisionAtBegin_ = revision_;
}

void Store::commit()
{
    // Appended in order, so that restoreMark() can walk back through several calls.
    if (marking_)
        std::move(undo_.begin(), undo_.end(), std::back_inserter(sinceMark_));
    undo_.clear();
    inCall_ = false;
}

void Store::rollback()
{
    undo(undo_);
    inCall_ = false;
    revision_ = revisionAtBegin_;
}

void Store::mark()
{
    marking_ = true;
    sinceMark_.clear();
    countersAtMark_ = counters_;
    revisionAtMark_ = revision_;
}

bool Store::restoreMark()
{
    // The log alone would miss a counter raised by ensureCounterAbove(), which writes no entry.
    const bool changed = !sinceMark_.empty() || revision_ != revisionAtMark_ || counters_ != countersAtMark_;
    undo(sinceMark_);
    counters_ = countersAtMark_;
    revision_ = revisionAtMark_;
    return changed;
}

void Store::undo(std::vector<Undo>& changes)
{
    // Latest first: if a call edits a record twice, the first edit's copy must be the last one put
    // back.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        Undo& u = *it;
        if (!u.counter.empty()) {
            counters_[u.counter] = u.oldCounter;
            continue;
        }
        Table* t = u.table;
        t->nextId_ = u.oldNextId;
        if (u.slot == static_cast<std::size_t>(-1))
            continue;
        if (u.old) {
            // The record was changed or erased: put the old one back in its slot.
            if (u.slot >= t->rows_.size())
                t->rows_.resize(u.slot + 1);
            t->rows_[u.slot].msg = std::move(u.old);
            t->rows_[u.slot].revision = u.oldRevision;
            t->index_[u.key] = u.slot;
        } else {
            // The record was new.
            if (u.slot < t->rows_.size())
                t->rows_[u.slot].msg.reset();
            t->index_.erase(u.key);
            // Dropping the added last row lets the next new record take the same position again.
            while (!t->rows_.empty() && !t->rows_.back().msg && u.slot == t->rows_.size() - 1) {
                t->rows_.pop_back();
                break;
            }
        }
    }
    changes.clear();
}

} // namespace olp::sim
