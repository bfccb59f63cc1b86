"""The content build: turns the sources in content/ into the game's Data folder and C++ ids."""
