"""The game's tables: compiled and checked from content/tables."""
