A cross, made for the fuzzer.
# a comment line
: rows
  1
3
  1
: columns
1
3
1
: end
words after the end
