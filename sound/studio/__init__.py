"""The workshop that makes every sound of the game. Run it with sound/make."""
