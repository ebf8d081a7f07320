// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exercisestream.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileDevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QTemporaryFile>
#include <array>
#include <vector>

namespace exercisefile {

namespace {

constexpr qint64 kChunk = 64 * 1024;
/// A key or a value of the top level is kept whole to be judged, up to the length of an
/// exercise.
constexpr qsizetype kMaxTopValue = kMaxExerciseSize;

bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

class ExerciseStream::Reader {
public:
    explicit Reader(QIODevice& device)
        : device_(&device), base_(device.isSequential() ? 0 : device.pos()) {}

    bool next(Item& item) {
        if (state_ == State::Start) {
            beginDocument();
            state_ = State::Members;
        }
        for (;;) {
            switch (state_) {
            case State::Start: // handled above
            case State::Members:
                if (!members())
                    endDocument();
                break;
            case State::Array:
                if (element(item))
                    return true;
                // The rest of a document whose head came later has been checked.
                state_ = deferred_ ? State::Done : State::Members;
                break;
            case State::Done:
                return false;
            }
        }
    }

private:
    enum class State { Start, Members, Array, Done };
    struct Mark {
        qint64 offset = 0;
        Position at;
    };

    // ---- Bytes ------------------------------------------------------------------------

    /// Whether a byte is there at pos_, reading on when the buffer is spent.
    bool more() {
        if (pos_ < buffer_.size())
            return true;
        if (atEnd_)
            return false;
        if (capture_)
            flushCapture();
        base_ += buffer_.size();
        buffer_ = readChunk();
        pos_ = 0;
        captureFrom_ = 0;
        if (buffer_.isEmpty()) {
            atEnd_ = true;
            return false;
        }
        return true;
    }
    QByteArray readChunk() {
        QByteArray chunk = device_->read(kChunk);
        while (chunk.isEmpty() && device_->isSequential() && !qobject_cast<QFileDevice*>(device_) &&
               device_->waitForReadyRead(-1))
            chunk = device_->read(kChunk);
        if (auto* file = qobject_cast<QFileDevice*>(device_);
            file && file->error() != QFileDevice::NoError)
            throw FileError(
                QCoreApplication::translate("exercisestream", "Súbor sa nedá čítať: %1.")
                    .arg(file->errorString()));
        return chunk;
    }
    /// The next bytes from pos_ on, read ahead when the buffer holds fewer.
    QByteArray following() {
        constexpr qsizetype n = 16;
        while (buffer_.size() - pos_ < n && !atEnd_) {
            const QByteArray chunk = readChunk();
            if (chunk.isEmpty())
                atEnd_ = true;
            buffer_ += chunk;
        }
        return buffer_.mid(pos_, n);
    }
    int peek() { return more() ? static_cast<unsigned char>(buffer_.at(pos_)) : -1; }
    void advance() {
        const char c = buffer_.at(pos_++);
        if (c == '\n') {
            ++at_.line;
            at_.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++at_.column; // a UTF-8 continuation byte is part of the character before
        }
    }
    void skipSpace() {
        while (isSpace(peek()))
            advance();
    }
    /// A fault of the document's syntax at at_, in this reader's words.
    [[noreturn]] void fail(const QString& what) const {
        throw FileError(QCoreApplication::translate(
                            "exercisestream", "Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.")
                            .arg(at_.line)
                            .arg(at_.column)
                            .arg(what));
    }
    /// A fault where the document cannot be followed from at_ on, the reader of the
    /// whole document being where `before` puts it: as Qt's reader tells it (the same
    /// bytes, the same words), or else in this reader's words.
    [[noreturn]] void failAt(const QByteArray& before, const QString& what) {
        const QString problem = syntaxProblemOf(before, following(), at_);
        if (!problem.isEmpty())
            throw FileError(problem);
        fail(what);
    }
    /// What `read` reads from captured bytes, given the bytes after them in the document:
    /// none at first, so that a good value is given without waiting for more input, and
    /// the next few after a fault, for Qt's reader to place it as in the whole document.
    template <class Read> auto judged(Read read) {
        try {
            return read(QByteArray());
        } catch (const FileError&) {
            return read(following());
        }
    }
    /// A fault of the scanner inside a string or a value, at at_.
    struct ScanFault {
        QString what;
    };
    /// A fault inside a value that began at `start`, whose bytes up to here are captured
    /// (unless too long), the value standing where `before` puts it: as failAt tells it.
    [[noreturn]] void failInValue(const ScanFault& fault, const QByteArray& before,
                                  const QByteArray* captured, Position start) {
        const bool whole = endCapture();
        if (whole) {
            const QString problem = syntaxProblemOf(before, *captured + following(), start);
            if (!problem.isEmpty())
                throw FileError(problem);
        }
        fail(fault.what);
    }

    /// Keeps the bytes from here to endCapture() in `out`, up to `limit` of them.
    void startCapture(QByteArray* out, qsizetype limit) {
        capture_ = out;
        captureFrom_ = pos_;
        captureLimit_ = limit;
        tooLong_ = false;
    }
    void flushCapture() {
        if (!tooLong_) {
            capture_->append(buffer_.constData() + captureFrom_, pos_ - captureFrom_);
            if (capture_->size() > captureLimit_) {
                tooLong_ = true;
                *capture_ = QByteArray();
            }
        }
        captureFrom_ = pos_;
    }
    /// False when the bytes were longer than the limit (`out` is then empty).
    bool endCapture() {
        flushCapture();
        capture_ = nullptr;
        return !tooLong_;
    }

    // ---- Values: only strings and brackets are followed ---------------------------------

    /// Passes over the bytes of a string up to its next quote, backslash or line break
    /// in the buffer, as advance() would one by one.
    void skipPlainText() {
        const char* const data = buffer_.constData();
        const qsizetype size = buffer_.size();
        // Per byte: 0 where the string's plain bytes stop, 2 for a UTF-8 continuation
        // byte, 1 for any other.
        static constexpr auto kind = [] {
            std::array<unsigned char, 256> k{};
            for (int b = 0; b < 256; ++b)
                k[static_cast<std::size_t>(b)] = (b & 0xC0) == 0x80 ? 2 : 1;
            k['"'] = k['\\'] = k['\n'] = 0;
            return k;
        }();
        qsizetype i = pos_;
        int continuations = 0;
        const qsizetype from = i;
        for (unsigned char k; i < size && (k = kind[static_cast<unsigned char>(data[i])]) != 0; ++i)
            continuations += k >> 1;
        at_.column += static_cast<int>(i - from) - continuations;
        pos_ = i;
    }
    /// Whether the string has an escape.
    bool string() {
        advance(); // the opening quote
        bool escaped = false;
        for (;;) {
            skipPlainText();
            const int c = peek();
            if (c < 0)
                throw ScanFault{QCoreApplication::translate("exercisestream",
                                                            "text nie je ukončený úvodzovkami")};
            advance();
            if (c == '"')
                return escaped;
            if (c == '\\') {
                escaped = true;
                if (peek() < 0)
                    throw ScanFault{QCoreApplication::translate(
                        "exercisestream", "text nie je ukončený úvodzovkami")};
                advance();
            }
        }
    }
    /// The offset of pos_ in the value whose keys are being kept.
    int keyOffset() const { return static_cast<int>(base_ + pos_ - keysFrom_); }

    /// A value `depth` brackets deep in the document (1 at its top level).
    void value(int depth) {
        int c = peek();
        if (c == '"') {
            string();
            return;
        }
        if (c == '{' || c == '[') {
            std::vector<char>& open = open_;
            open.clear();
            // Where keys are kept: per open bracket its object's number (−1 for an
            // array), and the string just read, a key if a colon follows.
            objects_.clear();
            int objects = 0;
            Key string{};
            bool afterString = false;
            do {
                c = peek();
                if (c < 0)
                    throw ScanFault{QCoreApplication::translate(
                                        "exercisestream", "súbor sa končí pred zatvorením „%1“")
                                        .arg(QLatin1Char(open.back()))};
                if (c == '"') {
                    if (keysOut_) {
                        string.from = keyOffset();
                        string.escaped = this->string();
                        string.to = keyOffset() - 1;
                        afterString = true;
                    } else {
                        this->string();
                    }
                    continue;
                }
                if (keysOut_ && !isSpace(c)) {
                    if (afterString && c == ':' && objects_.back() >= 0) {
                        string.object = objects_.back();
                        keysOut_->push_back(string);
                    }
                    afterString = false;
                }
                if (c == '}' || c == ']') {
                    if (open.back() != (c == '}' ? '{' : '['))
                        throw ScanFault{
                            QCoreApplication::translate("exercisestream", "„%1“ nezatvára „%2“")
                                .arg(QChar(c))
                                .arg(QChar(open.back()))};
                    open.pop_back();
                    if (keysOut_)
                        objects_.pop_back();
                }
                advance();
                if (c == '{' || c == '[') {
                    open.push_back(static_cast<char>(c));
                    if (keysOut_)
                        objects_.push_back(c == '{' ? objects++ : -1);
                    // Where Qt's reader stops, after the bracket.
                    if (depth + static_cast<int>(open.size()) > kMaxNesting)
                        throw FileError(syntaxProblem(at_, QJsonParseError::DeepNesting));
                }
            } while (!open.empty());
            return;
        }
        // A number, true, false or null: up to the next delimiter; JSON judges it later.
        int n = 0;
        while ((c = peek()) >= 0 && !isSpace(c) && c != ',' && c != ']' && c != '}' && c != ':' &&
               c != '"' && c != '{' && c != '[') {
            advance();
            ++n;
        }
        if (n == 0)
            throw ScanFault{
                c < 0 ? QCoreApplication::translate("exercisestream",
                                                    "súbor sa končí, kde má byť hodnota")
                      : QCoreApplication::translate("exercisestream", "očakáva sa hodnota")};
    }

    /// A value of the top level, judged by Qt's JSON reader as in the whole document.
    QJsonValue topValue() {
        const Position start = at_;
        QByteArray raw;
        startCapture(&raw, kMaxTopValue);
        try {
            value(1);
        } catch (const ScanFault& fault) {
            failInValue(fault, kTopLevel, &raw, start);
        }
        if (!endCapture())
            tooLong(start);
        return judged(
            [&](const QByteArray& after) { return valueFromJson(raw, kTopLevel, start, after); });
    }
    [[noreturn]] static void tooLong(Position at) {
        throw FileError(QCoreApplication::translate(
                            "exercisestream", "Riadok %1, stĺpec %2: hodnota má viac ako %3 MiB.")
                            .arg(at.line)
                            .arg(at.column)
                            .arg(kMaxTopValue / (1024 * 1024)));
    }

    // ---- The document -------------------------------------------------------------------

    void beginDocument() {
        // A byte order mark, which Qt's reader passes over too.
        if (peek() == 0xEF) {
            const QByteArray start = following();
            for (const int mark : {0xEF, 0xBB, 0xBF}) {
                if (peek() != mark) {
                    const QString problem = syntaxProblemOf({}, start, {});
                    if (!problem.isEmpty())
                        throw FileError(problem);
                    fail(QCoreApplication::translate("exercisestream",
                                                     "dokument má začínať objektom { … }"));
                }
                advance();
            }
        }
        skipSpace();
        const int c = peek();
        if (c < 0)
            failAt({}, QCoreApplication::translate("exercisestream", "súbor je prázdny"));
        if (c == '[')
            throw FileError(QCoreApplication::translate(
                "exercisestream", "Súbor nie je cvičenie programu Súradnice: chýba "
                                  "objekt { \"format\": … }."));
        if (c != '{')
            failAt({}, QCoreApplication::translate("exercisestream",
                                                   "dokument má začínať objektom { … }"));
        advance();
    }

    /// Reads the members of the top level up to the exercises; true when they begin,
    /// false at the end of the object.
    bool members() {
        for (;;) {
            skipSpace();
            const int c = peek();
            if (afterValue_) {
                if (c == '}') {
                    advance();
                    return false;
                }
                if (c != ',')
                    failAt("{\"\":0",
                           c < 0 ? QCoreApplication::translate("exercisestream",
                                                               "súbor sa končí pred zatvorením „{“")
                                 : QCoreApplication::translate(
                                       "exercisestream", "za hodnotou má byť čiarka alebo „}“"));
                advance();
                afterValue_ = false;
                afterComma_ = true;
                continue;
            }
            if (c == '}' && !afterComma_) { // an empty object
                advance();
                return false;
            }
            if (c != '"')
                failAt(afterComma_ ? "{\"\":0," : "{",
                       c < 0 ? QCoreApplication::translate("exercisestream",
                                                           "súbor sa končí pred zatvorením „{“")
                             : QCoreApplication::translate("exercisestream",
                                                           "očakáva sa kľúč v úvodzovkách"));
            const Position keyAt = at_;
            const QByteArray before = afterComma_ ? "{\"\":0," : "{";
            afterComma_ = false;
            QByteArray raw;
            startCapture(&raw, kMaxTopValue);
            try {
                string();
            } catch (const ScanFault& fault) {
                failInValue(fault, before, &raw, keyAt);
            }
            if (!endCapture())
                tooLong(keyAt);
            // A key is a text as a value is.
            const QString key = judged([&](const QByteArray& after) {
                                    return valueFromJson(raw, kTopLevel, keyAt, after);
                                }).toString();
            // A key's digest stands for it, so that long keys take no memory.
            const QByteArray digest =
                QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
            if (keys_.contains(digest))
                throw FileError(duplicateKeyProblem(keyAt, key));
            keys_.insert(digest);
            skipSpace();
            if (peek() != ':')
                failAt("{\"\"",
                       QCoreApplication::translate("exercisestream", "za kľúčom má byť dvojbodka"));
            advance();
            skipSpace();
            afterValue_ = true;

            if (key == QLatin1String("format")) {
                format_ = topValue();
                hasFormat_ = true;
            } else if (key == QLatin1String("version")) {
                version_ = topValue();
                hasVersion_ = true;
            } else if (key == QLatin1String("cvicenia")) {
                hasExercises_ = true;
                const bool isArray = peek() == '[';
                if (hasFormat_ && hasVersion_) {
                    checkHead(format_, version_);
                    if (!isArray)
                        notAnArray();
                    advance();
                    state_ = State::Array;
                    return true;
                }
                // The head comes later: remember where the exercises are, go on to it,
                // and come back.
                notArray_ = !isArray;
                if (device_->isSequential())
                    spool();
                mark_ = {base_ + pos_, at_};
                deferred_ = true;
                // Its elements are judged when read; kept here only for a fault's words.
                QByteArray list;
                startCapture(&list, kMaxExerciseSize);
                try {
                    value(1);
                } catch (const ScanFault& fault) {
                    failInValue(fault, kTopLevel, &list, mark_.at);
                }
                endCapture();
            } else {
                topValue(); // judged, not kept
            }
        }
    }

    [[noreturn]] static void notAnArray() {
        throw FileError(
            QCoreApplication::translate("exercisestream", "„cvicenia“ má byť zoznam [ … ]."));
    }

    void endDocument() {
        skipSpace();
        if (peek() >= 0)
            failAt("{}", QCoreApplication::translate("exercisestream",
                                                     "za koncom dokumentu nasleduje ďalší text"));
        checkHead(format_, version_);
        if (!hasExercises_)
            throw FileError(QCoreApplication::translate("exercisestream", "„cvicenia“ chýba."));
        if (!deferred_) {
            state_ = State::Done;
            return;
        }
        if (notArray_)
            notAnArray();
        // Back to the exercises, which were gone over once already.
        if (!device_->seek(mark_.offset))
            throw FileError(
                QCoreApplication::translate("exercisestream", "Súbor sa nedá čítať znova: %1.")
                    .arg(device_->errorString()));
        buffer_.clear();
        pos_ = 0;
        base_ = mark_.offset;
        at_ = mark_.at;
        atEnd_ = false;
        more();
        advance(); // the '['
        state_ = State::Array;
    }

    /// Copies the rest of a pipe to a temporary file and reads on from there.
    void spool() {
        spool_ = std::make_unique<QTemporaryFile>();
        if (!spool_->open())
            throw FileError(
                QCoreApplication::translate("exercisestream", "Dočasný súbor sa nedá vytvoriť: %1.")
                    .arg(spool_->errorString()));
        const auto write = [this](const char* data, qint64 size) {
            if (spool_->write(data, size) != size)
                throw FileError(QCoreApplication::translate("exercisestream",
                                                            "Dočasný súbor sa nedá zapísať: %1.")
                                    .arg(spool_->errorString()));
        };
        write(buffer_.constData() + pos_, buffer_.size() - pos_);
        pos_ = buffer_.size();
        while (more()) {
            write(buffer_.constData(), buffer_.size());
            pos_ = buffer_.size();
        }
        device_ = spool_.get();
        if (!device_->seek(0))
            throw FileError(
                QCoreApplication::translate("exercisestream", "Dočasný súbor sa nedá čítať: %1.")
                    .arg(spool_->errorString()));
        buffer_.clear();
        pos_ = 0;
        base_ = 0;
        atEnd_ = false;
    }

    /// The next element of the exercises into `item`; false after the closing bracket.
    bool element(Item& item) {
        skipSpace();
        int c = peek();
        if (count_ == 0) {
            if (c == ']')
                throw FileError(noExercisesProblem());
        } else {
            if (c == ']') {
                advance();
                return false;
            }
            if (c != ',')
                failAt("{\"\":[0",
                       c < 0 ? QCoreApplication::translate("exercisestream",
                                                           "súbor sa končí pred zatvorením „[“")
                             : QCoreApplication::translate("exercisestream",
                                                           "za cvičením má byť čiarka alebo „]“"));
            advance();
            skipSpace();
            c = peek();
        }
        if (c == ']')
            failAt(kLaterExercise, QCoreApplication::translate(
                                       "exercisestream", "za čiarkou má nasledovať cvičenie"));
        const Position start = at_;
        QByteArray& bytes = element_;
        bytes.truncate(0); // its room kept from the last exercise
        startCapture(&bytes, kMaxExerciseSize);
        // The keys as the scanner finds them, for the check of a key twice in an object.
        Keys& keys = elementKeys_;
        keys.clear();
        keysFrom_ = base_ + pos_;
        try {
            // Kept while this value is scanned, whichever way the scan ends.
            keysOut_ = &keys;
            const struct Keeping {
                Keys*& out;
                ~Keeping() { out = nullptr; }
            } keeping{keysOut_};
            value(2);
        } catch (const ScanFault& fault) {
            failInValue(fault, count_ == 0 ? kFirstExercise : kLaterExercise, &bytes, start);
        }
        const bool whole = endCapture();
        item = Item{};
        item.index = count_++;
        if (!whole) {
            item.problem =
                QCoreApplication::translate("exercisestream", "Cvičenie má viac ako %1 MiB.")
                    .arg(kMaxExerciseSize / (1024 * 1024));
            return true;
        }
        try {
            item.exercise = judged([&](const QByteArray& after) {
                return exerciseFromJson(bytes, item.index, start, after, &keys);
            });
        } catch (const FileError& e) {
            item.problem = e.problem();
        }
        return true;
    }

    QIODevice* device_;
    std::unique_ptr<QTemporaryFile> spool_;
    QByteArray buffer_;
    qsizetype pos_ = 0;
    qint64 base_ = 0; ///< the device offset of buffer_[0]
    bool atEnd_ = false;
    Position at_;

    QByteArray* capture_ = nullptr;
    qsizetype captureFrom_ = 0;
    qsizetype captureLimit_ = 0;
    bool tooLong_ = false;

    State state_ = State::Start;
    bool afterValue_ = false; ///< a member's value was just read
    bool afterComma_ = false; ///< a key must follow
    QSet<QByteArray> keys_;   ///< the digests of the keys of the top level
    bool hasFormat_ = false;
    bool hasVersion_ = false;
    QJsonValue format_{QJsonValue::Undefined};
    QJsonValue version_{QJsonValue::Undefined};
    bool hasExercises_ = false;
    bool deferred_ = false;
    bool notArray_ = false;
    Mark mark_;
    int count_ = 0;

    // Kept from one value to the next, for their room.
    std::vector<char> open_;
    std::vector<int> objects_;
    QByteArray element_;
    Keys elementKeys_;
    Keys* keysOut_ = nullptr; ///< where value() puts the keys it finds, if anywhere
    qint64 keysFrom_ = 0;     ///< the device offset of the value whose keys those are
};

ExerciseStream::ExerciseStream(QIODevice& device) : reader_(std::make_unique<Reader>(device)) {}

ExerciseStream::~ExerciseStream() = default;

bool ExerciseStream::next(Item& item) { return reader_->next(item); }

} // namespace exercisefile
