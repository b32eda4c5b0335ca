// The stand-in library is filled in by its own change.
