#pragma once

namespace fw {

// Base of every object that can be held by a tag or shared by reference.
class Object {
 public:
  virtual ~Object() = default;
};

}  // namespace fw
