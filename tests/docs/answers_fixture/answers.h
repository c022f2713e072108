constexpr int32_t kSame = -7;     // Answers.SAME
constexpr int32_t kDrifted = -8;  // Answers.DRIFTED
constexpr int32_t kGone = -9;     // Answers.GONE
