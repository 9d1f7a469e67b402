#pragma once
// A table of texts that many records carry alike (names, captions): records
// made with it share one copy, so making a record copies a pointer, not the
// texts. Reading goes through the shared copy; a record that writes gets its
// own copy first (Own). Saved and read as the table itself (platform/Json.h).
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace fc {

template <class Texts>  // std::array<std::string, N> or std::vector<std::string>
class SharedTexts {
 public:
  using container_type = Texts;
  using value_type = std::string;
  using const_iterator = typename Texts::const_iterator;

  SharedTexts() : texts_(std::make_shared<const Texts>()) {}
  // Shares `texts`, which its maker never changes.
  explicit SharedTexts(std::shared_ptr<const Texts> texts) : texts_(std::move(texts)) {}
  // Takes these texts as this record's own.
  SharedTexts& operator=(Texts texts) {
    texts_ = std::make_shared<Texts>(std::move(texts));
    owned_ = true;
    return *this;
  }

  const Texts& Get() const { return *texts_; }
  // The texts to write to: this record's own copy from now on.
  Texts& Own() {
    if (!owned_ || texts_.use_count() != 1) {
      texts_ = std::make_shared<Texts>(*texts_);
      owned_ = true;
    }
    // Made above as a changeable table: only this record holds it.
    return const_cast<Texts&>(*texts_);
  }

  const std::string& operator[](std::size_t i) const { return (*texts_)[i]; }
  std::size_t size() const { return texts_->size(); }
  bool empty() const { return texts_->empty(); }
  const_iterator begin() const { return texts_->begin(); }
  const_iterator end() const { return texts_->end(); }

  friend bool operator==(const SharedTexts& a, const SharedTexts& b) {
    return a.texts_ == b.texts_ || *a.texts_ == *b.texts_;
  }
  friend bool operator==(const SharedTexts& a, const Texts& b) { return *a.texts_ == b; }

 private:
  std::shared_ptr<const Texts> texts_;
  // texts_ was made by this record (Own or an assignment), not shared in.
  bool owned_ = false;
};

template <class T>
struct IsSharedTexts : std::false_type {};
template <class Texts>
struct IsSharedTexts<SharedTexts<Texts>> : std::true_type {};

}  // namespace fc
