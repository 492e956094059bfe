// The path of a page element: position 0 is the 0-based page index; each further position the
// index of an element in the content of the level above (page, then forms, containers and
// groups). An element is named by two positions at least.
//
// Paths share their positions. A path keeps its last position itself and those before it in a
// buffer that copies of the path, and paths grown from it, share; the buffer only grows at its
// end while it is shared, and a path that goes another way down than its buffer takes a buffer
// of its own. The picks of a chain of thousands of nested forms, each square one form deeper
// than the one before, hold one buffer between them rather than a copy of their way down each,
// and copying, hashing and comparing a path cost the same at any depth.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

class ObjectPath {
public:
    using value_type = int32_t;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = int32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const int32_t*;
        using reference = int32_t;

        const_iterator() = default;
        const_iterator(const ObjectPath* path, size_t at) : path_(path), at_(at) {}
        int32_t operator*() const { return (*path_)[at_]; }
        int32_t operator[](difference_type n) const { return (*path_)[Moved(n)]; }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) { return Post(1); }
        const_iterator& operator--() { return *this += -1; }
        const_iterator operator--(int) { return Post(-1); }
        const_iterator& operator+=(difference_type n) {
            at_ = Moved(n);
            return *this;
        }
        const_iterator& operator-=(difference_type n) { return *this += -n; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
            return static_cast<difference_type>(a.at_) - static_cast<difference_type>(b.at_);
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.at_ == b.at_;
        }
        friend bool operator!=(const const_iterator& a, const const_iterator& b) {
            return a.at_ != b.at_;
        }
        friend bool operator<(const const_iterator& a, const const_iterator& b) {
            return a.at_ < b.at_;
        }
        friend bool operator>(const const_iterator& a, const const_iterator& b) { return b < a; }
        friend bool operator<=(const const_iterator& a, const const_iterator& b) {
            return !(b < a);
        }
        friend bool operator>=(const const_iterator& a, const const_iterator& b) {
            return !(a < b);
        }

    private:
        size_t Moved(difference_type n) const {
            return static_cast<size_t>(static_cast<difference_type>(at_) + n);
        }
        const_iterator Post(difference_type n) {
            const const_iterator before = *this;
            *this += n;
            return before;
        }
        const ObjectPath* path_ = nullptr;
        size_t at_ = 0;
    };
    using iterator = const_iterator;

    ObjectPath() = default;
    ObjectPath(std::initializer_list<int32_t> positions)
        : ObjectPath(positions.begin(), positions.end()) {}
    template <class Iterator> ObjectPath(Iterator first, Iterator last) {
        for (; first != last; ++first)
            push_back(*first);
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    int32_t operator[](size_t at) const { return at + 1 == size_ ? last_ : buffer_->positions[at]; }
    // Throws std::out_of_range past the last position.
    int32_t at(size_t at) const;
    int32_t front() const { return (*this)[0]; }
    int32_t back() const { return last_; }
    int32_t& back() { return last_; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

    void push_back(int32_t position);
    void pop_back();
    void clear() { *this = ObjectPath(); }
    // The positions inserted before the iterator's.
    void insert(const_iterator before, size_t count, int32_t position);
    void insert(const_iterator before, std::initializer_list<int32_t> positions);

    // How many positions, from the first, the paths have in common; found at once for paths
    // that share their positions.
    size_t CommonLength(const ObjectPath& other) const;
    // The same hash of the positions whatever the path's depth, for maps keyed by path.
    size_t Hash() const;
    friend bool operator==(const ObjectPath& a, const ObjectPath& b);
    friend bool operator!=(const ObjectPath& a, const ObjectPath& b) { return !(a == b); }

private:
    // Positions shared by paths; hashes[i] is the hash of positions[0..i).
    struct Buffer {
        std::vector<int32_t> positions;
        std::vector<uint64_t> hashes;
    };
    // The buffer holds positions[0..size_ - 1) followed, for a path that grows, by last_.
    void KeepLastInBuffer();
    template <class Iterator>
    void InsertRange(const_iterator before, Iterator first, Iterator last);

    std::shared_ptr<Buffer> buffer_;
    uint32_t size_ = 0;
    int32_t last_ = 0;
};

// A hash of the path's positions, for maps keyed by path.
struct ObjectPathHash {
    size_t operator()(const ObjectPath& path) const { return path.Hash(); }
};
