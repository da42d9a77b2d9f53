"""The skin pictures and the icon of the shutdown timer, one module per picture family."""
