"""The sound effects, one module a family."""

from . import cartoon, celebration, creatures, food, interface, nature, toys


def recipes():
    modules = (interface, celebration, cartoon, creatures, food, toys, nature)
    return [recipe for module in modules for recipe in module.family.recipes]
