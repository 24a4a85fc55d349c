#pragma once
// What goes with every ad load: keywords and extras (such as "npa" = "1" for non-personalised ads).
#include <map>
#include <string>
#include <vector>

namespace cc {

struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;

  class Builder;
};

class AdRequest::Builder {
 public:
  Builder& addKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
  }
  Builder& addExtra(std::string key, std::string value) {
    request_.extras[std::move(key)] = std::move(value);
    return *this;
  }
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace cc
