#pragma once
// The office request to change the position played, and when it opens again.
// The screen itself comes later; its saved statics live here.
class LocationChangeInterface {
 public:
  // The date from which the request is open again (-1: open).
  static inline int year = -1;
  static inline int month = -1;
  static inline int day = -1;

  static void Reset() { year = month = day = -1; }
};
