# The kinds of bad picture file of bad_pictures.sh, each a test of its own
# for each of the three pictures, on Linux and under Wine; and "large", a
# good picture far larger than a cell.
set(bad_picture_cases missing empty truncated random png huge folder fifo zero urandom loop unreadable large)
